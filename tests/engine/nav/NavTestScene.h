#pragma once
#include <string>
#include <vector>

#include "../physics/PhysicsTestScene.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/PhysicsWorld.h"

// A physics scene with navigation grids of 1-unit cells over maps drawn as
// text: the first line is the back (highest y), '#' a wall cell (a collider
// filling it), 'S' and 'G' the start and goal cells. A map's lower-left
// corner is at `origin`, so several maps can stand side by side.
class NavTestScene : public PhysicsTestScene {
protected:
    struct Map {
        int width = 0, height = 0;
        eng::Vec2 origin;
        eng::Vec2 start, goal;  // cell middles
        eng::NavGrid* grid = nullptr;
    };

    Map Build(const std::vector<std::string>& rows, eng::Vec2 origin = {}) {
        Map map;
        map.origin = origin;
        map.height = int(rows.size());
        map.width = rows.empty() ? 0 : int(rows[0].size());
        for (int row = 0; row < map.height; ++row) {
            const int y = map.height - 1 - row;
            for (int x = 0; x < map.width; ++x) {
                const eng::Vec2 middle = origin + eng::Vec2{float(x) + 0.5f, float(y) + 0.5f};
                switch (rows[size_t(row)][size_t(x)]) {
                    case '#':
                        Box("Wall", middle, {1, 1});
                        break;
                    case 'S':
                        map.start = middle;
                        break;
                    case 'G':
                        map.goal = middle;
                        break;
                    default:
                        break;
                }
            }
        }
        map.grid = &MakeGrid(map.width, map.height, origin);
        return map;
    }

    eng::NavGrid& MakeGrid(int width, int height, eng::Vec2 origin = {}) {
        eng::GameObject& object = runtime.CreateObject("NavGrid");
        auto component = std::make_unique<eng::NavGrid>();
        component->cellCount = {width, height};
        component->cellSize = 1;
        component->center = origin + eng::Vec2{float(width) * 0.5f, float(height) * 0.5f};
        component->obstacleLayers = Mask({kObstacle});
        eng::NavGrid& made = static_cast<eng::NavGrid&>(object.AddComponent(std::move(component)));
        made.Scan();
        return made;
    }

    // Whether a segment of the path runs through a wall.
    static bool CrossesAWall(const std::vector<eng::Vec2>& path) {
        for (size_t i = 1; i < path.size(); ++i)
            if (eng::Physics::Linecast(path[i - 1], path[i], Mask({kObstacle}))) return true;
        return false;
    }
};
