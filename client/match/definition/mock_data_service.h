/*
 * Makes players and match terms on request and keeps nothing between calls but the rival's last
 * given name.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/match/definition/i_mock_data_service.h"

namespace Game::Mock {

class MockDataService final : public BaseService, public IMockDataService {
public:
    PlayerModel GetMockLocalPlayer(const std::string& name) override;
    PlayerModel GetMockRivalPlayer(const std::string& name, bool useLastGivenName) override;

    GameDefinitionModel GetSinglePlayerGameDefinition(GameMode gameMode) override;
    GameDefinitionModel GetTutorialGameDefinition(std::optional<std::string> rule) override;

private:
    UserInfoModel GetUser() const;
    PlayerModel GetMockPlayer(Guid guid, const std::string& playerName) const;

    // Empty until a rival has been named; asking for the last name then falls back to the id's
    // text.
    std::string _givenRivalName;
};

} // namespace Game::Mock
