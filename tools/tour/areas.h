/*
 * Ties the name of each area to the function that plays it. The tour program takes the choices for
 * its --area option from this table and starts one visit for each chosen row.
 */
#pragma once

#include <string_view>

#include "tools/tour/tour.h"

namespace Game::Touring {

// Each lies in a file of its own in stops/.
void VisitStartup(Tour& tour);
void VisitHome(Tour& tour);
void VisitBoosters(Tour& tour);
void VisitWheel(Tour& tour);
void VisitReveals(Tour& tour);
void VisitMatch(Tour& tour);
void VisitMatchBooster(Tour& tour);
void VisitMatchPanels(Tour& tour);
void VisitMatchmaking(Tour& tour);
void VisitGameEnd(Tour& tour);
void VisitLadder(Tour& tour);
void VisitTutorial(Tour& tour);
void VisitSocial(Tour& tour);

struct Area {
    std::string_view Name;
    void (*Visit)(Tour&);
};

// A visit without a row here is never run. The name is what --area accepts and what heads the
// area's errors.
inline constexpr Area Areas[] = {
    {"startup", VisitStartup},
    {"home", VisitHome},
    {"boosters", VisitBoosters},
    {"wheel", VisitWheel},
    {"reveal", VisitReveals},
    {"match", VisitMatch},
    {"match-booster", VisitMatchBooster},
    {"match-panels", VisitMatchPanels},
    {"matchmaking", VisitMatchmaking},
    {"game-end", VisitGameEnd},
    {"ladder", VisitLadder},
    {"tutorial", VisitTutorial},
    {"social", VisitSocial},
};

} // namespace Game::Touring
