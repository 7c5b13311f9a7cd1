#include "battle/BattleRecords.h"
#include <algorithm>

namespace {
bool insideMesh(int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < DeploymentMeshClass::Cells && y < DeploymentMeshClass::Cells;
}
} // namespace

void FighterClass::Init() {
    TeamClassID = -1;
    Skill = 4;
    DeployX = -1;
    DeployY = -1;
    DeployDirection = -1;
    DeployMapFixing = -1;
    CommentText.clear();
}

int32_t DeploymentMeshClass::Mesh(int32_t x, int32_t y) const {
    if (cells_.empty() || !insideMesh(x, y))
        return 0;
    return cells_[static_cast<size_t>(y) * Cells + static_cast<size_t>(x)];
}

void DeploymentMeshClass::SetMesh(int32_t x, int32_t y, int32_t value) {
    if (!insideMesh(x, y))
        return;
    if (cells_.empty()) {
        if (value == 0)
            return;
        cells_.assign(static_cast<size_t>(Cells) * Cells, 0);
    }
    cells_[static_cast<size_t>(y) * Cells + static_cast<size_t>(x)] = value;
}

void DeploymentMeshClass::Init() {
    cells_.clear();
    cells_.shrink_to_fit();
}

void DeploymentMeshClass::PreArrange(int32_t width, int32_t height) {
    width = std::min(width, Cells);
    height = std::min(height, Cells);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x <= width / 2 - 2; ++x)
            SetMesh(x, y, 1);
        for (int32_t x = width / 2 + 2; x < width; ++x)
            SetMesh(x, y, 2);
    }
}

void VictoryLocationClass::Init() {
    Name = "None";
    xDeploy = 0;
    yDeploy = 0;
    Value = 0;
}
