/*
 * Compares the two route searches with a plain Dijkstra search and with routes worked out by hand.
 * Maps are flat lists of cells, row by row, in which 0 is a wall. Searches return only some cells
 * of a route, so CostOf walks the stretches between them, checks for walls and gives a cost to
 * hold against Dijkstra's. A straight step costs 10 and a diagonal one 14.
 */
#include "Core.Runtime/Map/AStar.h"
#include "Core.Runtime/Map/CellGrid.h"
#include "Core.Runtime/Map/JPS.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using Route = std::vector<int>;

/// Rows of cells: '#' is 0, '.' is 1, and a digit is itself.
std::vector<int> Parse(std::string_view picture) {
    std::vector<int> values;
    for (const char cell : picture) {
        values.push_back(cell == '#' ? 0 : cell == '.' ? 1 : cell - '0');
    }
    return values;
}

/// The cost of the cheapest route, or -1.
int Dijkstra(const CellGrid& grid, int start, int target) {
    std::vector<bool> done(grid.values.size());
    // Ordered by cost and then by cell, so the first entry is the cheapest. A cell may be in it
    // several times with different costs; the first one taken out is final.
    std::set<std::pair<int, int>> open{{0, start}};
    while (!open.empty()) {
        const auto [cost, index] = open.extract(open.begin()).value();
        if (index == target) {
            return cost;
        }
        // Ways 0 to 8 cover the 3 by 3 block around the cell. Way 4 is the cell itself, which does
        // no harm, as it is done when it comes up again.
        for (int way = 0; way < 9 && !done[index]; ++way) {
            const Cell step{way % 3 - 1, way / 3 - 1};
            // Neighbours are not checked against the edges here, so this relies on ValueAt giving
            // 0 outside the grid.
            if (const Cell next = grid.CellOf(index) + step; grid.ValueAt(next) != 0) {
                open.emplace(cost + (step.x != 0 && step.y != 0 ? 14 : 10), grid.IndexOf(next));
            }
        }
        done[index] = true;
    }
    return -1;
}

/// Walks the route cell by cell. -1 for an empty one.
int CostOf(const Route& route, const CellGrid& grid) {
    int cost = route.empty() ? -1 : 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Cell to = grid.CellOf(route[i]);
        for (Cell at = grid.CellOf(route[i - 1]); at != to;) {
            // Goes diagonally until one axis matches and then straight: from (0, 0) to (3, 1) is
            // one diagonal and two straight steps, 34 in all.
            const Cell step{std::clamp(to.x - at.x, -1, 1), std::clamp(to.y - at.y, -1, 1)};
            at = at + step;
            EXPECT_NE(grid.ValueAt(at), 0) << "through a wall";
            cost += step.x != 0 && step.y != 0 ? 14 : 10;
        }
    }
    return cost;
}

/// No two of its blocked cells touch only at a corner.
std::vector<int> RandomMap(int side, std::mt19937& random) {
    std::vector<int> values(side * side);
    const unsigned density = random() % 30;
    std::ranges::generate(values, [&] { return random() % 100 >= density; });
    // Filling a cell can make a new corner contact elsewhere, so the passes repeat until one
    // changes nothing. They must end, since cells only ever turn from 1 to 0.
    for (bool changed = true; std::exchange(changed, false);) {
        // Leaves out the last row, because each cell is looked at with the row below it.
        for (int index = 0; index < side * (side - 1); ++index) {
            int* const top = &values[index];
            // True when the 2 by 2 block has equal cells on each diagonal but the diagonals
            // differ. "#." above ".#" then becomes "##" above ".#".
            if (index % side < side - 1 && top[0] == top[side + 1] && top[1] == top[side] &&
                top[0] != top[1]) {
                top[0] = top[1] = 0;
                changed = true;
            }
        }
    }
    return values;
}

TEST(GridSearch, AgreesWithDijkstraOnRandomMaps) {
    constexpr int side = 20;
    std::mt19937 random(7);
    int unreachable = 0;
    for (int round = 0; round < 400; ++round) {
        const std::vector<int> values = RandomMap(side, random);
        const CellGrid grid{values, side, side};
        const int start = random() % values.size();
        const int target = random() % values.size();
        if (start == target || values[start] == 0 || values[target] == 0) {
            continue;
        }
        const int best = Dijkstra(grid, start, target);
        unreachable += best < 0;
        // An unreachable target gives an empty route, which costs -1 on both sides.
        ASSERT_EQ(CostOf(JPS::SearchPath(values, side, start, target, 1, false)->items, grid), best)
            << round;

        // This search is held to less: its route may cost more than the best, and without a way it
        // may hold just the target.
        const Route walked = AStar::GetPath(values, start, target, side, side, 1, false)->items;
        if (best < 0) {
            EXPECT_TRUE(walked.empty() || walked == Route{target}) << round;
        } else {
            ASSERT_GE(CostOf(walked, grid), best) << round;
            EXPECT_EQ((Route{walked.front(), walked.back()}), (Route{start, target}));
        }
    }
    // Makes sure that the maps included some without a way.
    EXPECT_GT(unreachable, 0);
}

TEST(GridSearch, AJumpEndsAfter101CellsUnlessTheRouteIsStraightened) {
    const std::vector<int> row(250, 1);
    EXPECT_EQ(JPS::SearchPath(row, 250, 0, 249, 1, false)->items, (Route{0, 101, 202, 249}));
    EXPECT_EQ(JPS::SearchPath(row, 250, 0, 249, 1, true)->items, (Route{0, 249}));

    const std::vector<int> walled = Parse("..#.."
                                          "..#.."
                                          ".....");
    // The wall in the middle column forces the turn at cell 12, the middle of the bottom row, and
    // straightening must keep it.
    EXPECT_EQ(JPS::SearchPath(walled, 5, 0, 4, 1, true)->items, (Route{0, 12, 4}));
    // In turn: a single column with walls between the ends, a target in a wall, a start before the
    // grid, a target one past its 15 cells, and a start that is the target.
    for (const auto& [width, start, target] :
         {std::tuple{1, 0, 4}, {5, 0, 2}, {5, -1, 4}, {5, 0, 15}, {5, 3, 3}}) {
        EXPECT_TRUE(JPS::SearchPath(walled, width, start, target, 1, true)->items.empty());
    }
}

TEST(GridSearch, TheWalkGivesItsTurnsAndStraightensOnlyAcrossOnes) {
    const std::vector<int> open = Parse("......"
                                        "......"
                                        "......");
    EXPECT_EQ(AStar::GetPath(open, 0, 5, 6, 3, 1, false)->items, (Route{0, 5}));
    EXPECT_EQ(AStar::GetPath(open, 0, 17, 6, 3, 1, false)->items, (Route{0, 14, 17}));
    EXPECT_EQ(AStar::GetPath(open, 0, 17, 6, 3, 1, true)->items, (Route{0, 17}));
    const std::vector<int> marsh = Parse("......"
                                         "...2.."
                                         "......");
    // The straight line from 0 to 17 crosses the cell of value 2, so the turn at 14 stays although
    // straightening is on.
    EXPECT_EQ(AStar::GetPath(marsh, 0, 17, 6, 3, 3, true)->items, (Route{0, 14, 17}));
    EXPECT_EQ(AStar::GetPath(Parse(".#."), 0, 2, 3, 1, 1, false)->items, Route{2});
    // Six by four is 24 cells, but the map has 18.
    EXPECT_THROW(AStar::GetPath(open, 0, 5, 6, 4, 1, false), std::invalid_argument);
}

// The walls close the pocket on three sides and leave it open on the left, while the target lies
// just beyond the right wall. The walk has to go away from the target first and still find a
// cheapest route.
TEST(GridSearch, TheWalkFindsItsWayOutOfAPocket) {
    constexpr int side = 21;
    std::vector<int> values(side * side, 1);
    const CellGrid grid{values, side, side};
    for (int along = 2; along <= 18; ++along) {
        for (const Cell wall : {Cell{18, along}, {along, 2}, {along, 18}}) {
            values[grid.IndexOf(wall)] = 0;
        }
    }
    const int start = grid.IndexOf({16, 10});
    const int target = grid.IndexOf({20, 10});
    EXPECT_EQ(CostOf(AStar::GetPath(values, start, target, side, side, 1, false)->items, grid),
              Dijkstra(grid, start, target));
}

} // namespace
