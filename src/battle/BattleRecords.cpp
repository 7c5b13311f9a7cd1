#include "battle/BattleRecords.h"
#include <algorithm>
#include <cstring>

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

// Room is made for every row of the held width at once, so that a table read row by row only
// clears each new row; a wider corner (at least twice as wide, so that a zone drawn outwards
// moves the cells only a few times) is a new block with the held rows moved into it.
void DeploymentMeshClass::reach(int32_t width, int32_t height) {
    const int32_t newWidth =
        width <= width_ ? width_ : std::min(Cells, std::max(width, 2 * width_));
    const int32_t newHeight = std::max(height, height_);
    const size_t rowBytes = static_cast<size_t>(newWidth) * sizeof(int32_t);
    if (newWidth != width_) {
        auto moved = std::make_unique_for_overwrite<int32_t[]>(static_cast<size_t>(newWidth) *
                                                               static_cast<size_t>(Cells));
        for (int32_t y = 0; y < height_; ++y) {
            int32_t* row = moved.get() + static_cast<ptrdiff_t>(y) * newWidth;
            std::copy_n(cells_.get() + static_cast<ptrdiff_t>(y) * width_, width_, row);
            std::fill(row + width_, row + newWidth, 0);
        }
        cells_ = std::move(moved);
        width_ = newWidth;
    }
    if (newHeight > height_)
        std::memset(cells_.get() + static_cast<ptrdiff_t>(height_) * width_, 0,
                    static_cast<size_t>(newHeight - height_) * rowBytes);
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
    if (y < 0 || y >= Cells || count <= 0)
        return;
    count = std::min(count, Cells);
    int32_t used = count;
    while (used >= 4 &&
           (values[used - 1] | values[used - 2] | values[used - 3] | values[used - 4]) == 0)
        used -= 4;
    while (used > 0 && values[used - 1] == 0)
        --used;
    if (used > 0)
        reach(used, y + 1);
    if (y >= height_)
        return;
    std::copy_n(values, std::min(count, width_), cells_.get() + static_cast<ptrdiff_t>(y) * width_);
}

void DeploymentMeshClass::Init() {
    cells_.reset();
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
