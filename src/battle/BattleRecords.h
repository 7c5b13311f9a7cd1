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
    int32_t Mesh(int32_t x, int32_t y) const;
    // Sets cell (x, y); a cell outside the mesh is left alone.
    void SetMesh(int32_t x, int32_t y, int32_t value);

    void Init();
    void PreArrange(int32_t width, int32_t height);

  private:
    // The battle list holds up to 255 battles with three meshes each, and most meshes stay
    // all 0: the cells are allocated on the first write of a value other than 0.
    std::vector<int32_t> cells_;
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
