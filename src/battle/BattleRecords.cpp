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

// The held corner grows at least twofold on each side it grows, so that a table read row by
// row, or a zone drawn outwards, moves the cells only a few times.
void DeploymentMeshClass::reach(int32_t width, int32_t height) {
    auto grown = [](int32_t held, int32_t needed) {
        return needed <= held ? held : std::min(Cells, std::max(needed, 2 * held));
    };
    const int32_t newWidth = grown(width_, width);
    const int32_t newHeight = grown(height_, height);
    if (newWidth == width_ && newHeight == height_)
        return;
    const size_t cells = static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight);
    if (newWidth == width_) {
        cells_.resize(cells, 0);
    } else {
        std::vector<int32_t> moved(cells, 0);
        for (int32_t y = 0; y < height_; ++y)
            std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_,
                        moved.begin() + static_cast<std::ptrdiff_t>(y) * newWidth);
        cells_.swap(moved);
    }
    width_ = newWidth;
    height_ = newHeight;
}

void DeploymentMeshClass::SetMesh(int32_t x, int32_t y, int32_t value) {
    if (!insideMesh(x, y))
        return;
    if (x >= width_ || y >= height_) {
        if (value == 0)
            return;
        reach(x + 1, y + 1);
    }
    cells_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = value;
}

void DeploymentMeshClass::SetMeshRow(int32_t y, const int32_t* values, int32_t count) {
    if (y < 0 || y >= Cells)
        return;
    count = std::min(count, Cells);
    int32_t used = count;
    while (used > 0 && values[used - 1] == 0)
        --used;
    if (used > 0)
        reach(used, y + 1);
    if (y >= height_)
        return;
    std::copy_n(values, std::min(count, width_),
                cells_.begin() + static_cast<std::ptrdiff_t>(y) * width_);
}

void DeploymentMeshClass::Init() {
    cells_.clear();
    cells_.shrink_to_fit();
    width_ = 0;
    height_ = 0;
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
