#pragma once

#include <span>
#include <vector>

#include "shared/state/context/server_context.h"
#include "shared/state/piece/piece_info_model.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Pieces in an order that matters: it decides the order of marks, effects and draws.
using PieceList = std::vector<ServerEntity>;

std::vector<int> GetPieceIds(std::span<const ServerEntity> pieces);
std::vector<PieceIndex> GetPieceIndices(std::span<const ServerEntity> pieces);

/// A piece as messages show it. They leave `IsSpecialGift` false; only snapshots tell it.
PieceInfoModel GetPieceInfo(const ServerEntity& piece);
std::vector<PieceInfoModel> GetPieceInfosFromGroup(const Platform::Ecs::Group<ServerEntity>& pieces);

} // namespace ZQ::Tessaro::SharedSimulation
