#pragma once
#include "core/Constants.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One team slot of a battle.
class FighterClass {
  public:
    int32_t TeamClassID = 0; // index into App::gTeams; negative = empty slot
    int32_t Skill = 0;
    int32_t DeployX = 0;
    int32_t DeployY = 0;
    int32_t DeployDirection = 0;
    int32_t DeployMapFixing = 0;
    std::string CommentText;

    void Init();
};

// One side's deployment zones on the mega-tile grid, cells (Mega-X, Mega-Y) 0..160.
class DeploymentMeshClass {
  public:
    static constexpr int32_t Cells = MaxMegaTilesPerAxis + 1;

    // Cell (x, y); 0 for a cell outside the mesh.
    int32_t Mesh(int32_t x, int32_t y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return 0;
        return cells_[static_cast<size_t>(y) * static_cast<size_t>(width_) +
                      static_cast<size_t>(x)];
    }
    // Sets cell (x, y); a cell outside the mesh is left alone.
    void SetMesh(int32_t x, int32_t y, int32_t value);
    // Sets cells (0, y) to (count - 1, y) from values[0] to values[count - 1], as SetMesh on
    // each would; one call for a row of a zone table.
    void SetMeshRow(int32_t y, const int32_t* values, int32_t count);

    void Init();
    void PreArrange(int32_t width, int32_t height);

  private:
    void reach(int32_t width, int32_t height);

    // Most meshes stay all 0 and most battles use 20 x 20 of the 161 x 161 cells: only the
    // corner up to the farthest cell given a value other than 0 is held, row by row, in a block
    // with room for all rows of its width; every cell beyond the corner is 0.
    std::unique_ptr<int32_t[]> cells_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

class VictoryLocationClass {
  public:
    std::string Name;
    int32_t xDeploy = 0;
    int32_t yDeploy = 0;
    int32_t Value = 0; // 0 not in use; 10, 20, 40 tertiary, secondary, primary target

    void Init();
};

class DateTimeClass {
  public:
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;
};

class MapClass {
  public:
    std::string Name;
    int32_t WidthDeploy = 0;
    int32_t HeightDeploy = 0;
    std::string DataAbsolutePathOnLoad;

    void GetMapDimensionsFromFile();
};

using FighterPtr = std::shared_ptr<FighterClass>;
using MeshPtr = std::shared_ptr<DeploymentMeshClass>;
using VictoryLocationPtr = std::shared_ptr<VictoryLocationClass>;
using DateTimePtr = std::shared_ptr<DateTimeClass>;
using MapPtr = std::shared_ptr<MapClass>;
