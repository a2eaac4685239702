/*
 * Builds the ladder's elements, measures them and passes the result on to scrolling and to the
 * loading bar. Appearing, the reset event and a late claim all lead to ResetLadder, which clears
 * the three element lists and starts Build as a task. Build fills the lists again, waits for the
 * layout, and at its end emits LaidOut. The states of the elements are worked out from the user's
 * data while they are added, so a later change shows only after another reset.
 */
#include "client/ladder/screen/ladder_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/ladder/checkpoint_lists.h"
#include "client/ladder/definition/i_ladder_definition_service.h"
#include "client/ladder/definition/ladder_reward_extension.h"
#include "client/net/economy/i_economy_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/waits.h"

namespace Game::Ladder {
namespace {

using namespace Analytics;
using Network::IUserDataService;

constexpr auto SettlingTime = 2ms;

/// The studio in which everyone begins. The server's definition leaves it out.
LadderCheckpointDefinitionModel FirstStudio() {
    return {.CheckpointType = LadderCheckpointType::Studio, .Rewards = std::vector<AnyJson>{LadderStudioRewardModel()}};
}

bool IsWithinStudio(LadderCheckpointType type) {
    return type == LadderCheckpointType::Reward || type == LadderCheckpointType::Feature;
}

} // namespace

void LadderMediator::Initialize() {
    _backButton->Clicked.Connect(*this, &LadderMediator::OnBackButtonClicked);
    Subscribe(EventNames::ResetLadderScene, &LadderMediator::ResetLadder);
    Subscribe(EventNames::UserInfoUpdated, &LadderMediator::CatchUpWithLateClaim);
    Fire(EventNames::HideTutorialFinger);
}

// The build waits for this moment rather than for Initialize, so each appearance shows the user's
// data as they are then.
void LadderMediator::WillAppear(const SceneData& data, const Payload& param) {
    SingleSceneMediator::WillAppear(data, param);
    ResetLadder();
}

void LadderMediator::WillDisappear(bool willDestroy) {
    // Opened while it is open, the ladder keeps its scene and is not initialised again.
    if (willDestroy) UnsubscribeAll();
    SingleSceneMediator::WillDisappear(willDestroy);
}

void LadderMediator::OnBackButtonClicked() {
    Fire(EventNames::OpenHomeScreen);

    auto& analytics = GetService<IAnalyticsService>();
    analytics.SendUIClickEvent(AnalyticsConstants::LadderBackButton, AnalyticsConstants::LadderScreen);
    analytics.SendScreenEvent(AnalyticsConstants::HomeScreen, AnalyticsConstants::LadderScreen);
}

// When the server answers a claim only after its reveal has closed, the ladder would go on offering the reward.
void LadderMediator::CatchUpWithLateClaim() {
    // An open popup may be the reveal itself, and a reset would rebuild the ladder underneath it.
    if (GetService<ISingleScreenService>().GetActivePopup()) return;
    // An element keeps the state it was given when it was built. It is outdated if it still counts
    // as claimable while the user's data already list its checkpoint as claimed.
    const bool isOutdated = std::ranges::any_of(_ladderCheckpointMediators, [this](const auto& checkpoint) {
        return checkpoint && checkpoint->IsClaimable() &&
               StateOfCheckpoint(checkpoint->Definition().Id) == CheckpointState::Claimed;
    });
    if (isOutdated) ResetLadder();
}

// The new elements come in the frame in which the old ones go, so the ladder is never drawn empty.
void LadderMediator::ResetLadder() {
    // Comes first, because a build that still waits would otherwise resume later and measure or
    // announce lists that have been emptied or filled anew.
    _build.Stop();
    // The exchange empties the member before the first element is destroyed, so the list never
    // holds elements that are gone.
    for (const auto& checkpoint : std::exchange(_ladderCheckpointMediators, {})) {
        if (checkpoint) checkpoint->Object().Destroy();
    }
    for (const auto& studio : std::exchange(_ladderStudioMediators, {})) {
        // The default studio belongs to the scene and not to a template. It is kept, and
        // AddDefaultStudio lists it again.
        if (studio != _defaultStudio) studio->Object().Destroy();
    }
    for (const auto& masterRank : std::exchange(_ladderMasterRankMediators, {})) masterRank->Object().Destroy();
    _build = Build();
}

Task LadderMediator::Build() {
    SetLayoutEnabled(true);
    AddDefaultStudio();
    // Studios need a pass of their own before the checkpoints, because AddCheckpoint puts each
    // element inside a studio that must exist by then.
    for (const auto& checkpoint : Definitions()) {
        if (checkpoint.CheckpointType == LadderCheckpointType::Studio) AddStudio(checkpoint);
        if (checkpoint.CheckpointType == LadderCheckpointType::MasterRank) AddMasterRank(checkpoint);
    }
    for (const auto& checkpoint : Definitions()) {
        if (IsWithinStudio(checkpoint.CheckpointType)) AddCheckpoint(checkpoint);
    }
    // The layout needs a frame to give the new elements their sizes. MeasureTrack reads the
    // studios' heights, so measured any earlier they would not yet include their checkpoints.
    co_await NextFrame();

    _scrollViewController->Initialize(MeasureTrack(), ScrollTarget());
    _loadingBarMediator->InitializeLoadingBar(MeasureTrack(), Rank());
    co_await Delay(SettlingTime);
    // From here on the layout no longer moves or resizes anything. Build switches it on again at
    // its start, without which the elements of a reset would not be arranged.
    SetLayoutEnabled(false);
    co_await Delay(SettlingTime);
    LaidOut.Emit(_ladderCheckpointMediators, _ladderStudioMediators);
}

void LadderMediator::AddDefaultStudio() {
    _defaultStudio->SetCheckpointDefinition(FirstStudio());
    _defaultStudio->SetState(StudioState::Past);
    _defaultStudio->InitializeViewController();
    // It has to be the first in the list, since FindStudioOf and LadderTrack count on studios by
    // rising trophies.
    _ladderStudioMediators.push_back(_defaultStudio);
}

void LadderMediator::AddStudio(const LadderCheckpointDefinitionModel& checkpoint) {
    // A studio definition whose first reward is not a studio is left out. Checkpoints above it
    // then go to the nearest listed studio below.
    if (!FirstRewardAs<LadderStudioRewardModel>(checkpoint)) return;

    auto& studio = AddSection(_studioTemplate).Get<LadderStudioMediator>();
    studio.SetCheckpointDefinition(checkpoint);
    studio.SetState(StateOfStudio(checkpoint));
    studio.InitializeViewController();
    studio.Object().SetName(fmt::format("Studio{}", studio.StudioId()));
    _ladderStudioMediators.emplace_back(studio);
}

void LadderMediator::AddMasterRank(const LadderCheckpointDefinitionModel& checkpoint) {
    auto& masterRank = AddSection(_masterRankTemplate).Get<LadderMasterRankMediator>();
    masterRank.SetCheckpointDefinition(checkpoint);
    masterRank.InitializeViewController();
    _ladderMasterRankMediators.emplace_back(masterRank);
}

void LadderMediator::AddCheckpoint(const LadderCheckpointDefinitionModel& checkpoint) {
    LadderStudioMediator* studio = FindStudioOf(checkpoint.Trophy);
    // Without a studio there is no parent to put the element in, so the checkpoint is skipped.
    if (!studio) return;

    auto& element = _checkpointTemplate.Instantiate(studio->Object()).Get<LadderCheckpointMediator>();
    element.SetCheckpointDefinition(checkpoint);
    element.SetState(StateOfCheckpoint(checkpoint.Id));
    element.InitializeViewController();
    // The style follows the studio in which the checkpoint lies, not the checkpoint itself.
    element.SetStyle(studio->StudioId());
    element.Object().SetName(fmt::format("Checkpoint{}", checkpoint.Id));
    _ladderCheckpointMediators.emplace_back(element);
}

SceneObject& LadderMediator::AddSection(const Template& section) {
    SceneObject& object = section.Instantiate(*_contents);
    // The section takes the padding's place among its siblings and the padding moves on by one.
    // With the padding at index 3, the first section gets 3 and the next one 4, so sections keep
    // the order in which they are added.
    object.SetSiblingIndex(_topPadding->SiblingIndex());
    return object;
}

// The order of the tests matters: the current studio is Current whether it has been claimed or
// not. With a rank of 120, a studio at 200 is Upcoming if some other checkpoint has been claimed.
// If none has, it is None, or Past if it has itself been claimed.
StudioState LadderMediator::StateOfStudio(const LadderCheckpointDefinitionModel& studio) const {
    if (studio.Id == GetService<ILadderDefinitionService>().GetFirstStudioIdBelowGivenTrophy(Rank()))
        return StudioState::Current;

    const auto claimed = GetService<IUserDataService>().GetClaimedCheckpoints();
    const bool hasClaimedAnother =
        std::ranges::any_of(claimed, [&](const auto& checkpoint) { return checkpoint.CheckpointId != studio.Id; });
    if (Rank() < studio.Trophy && hasClaimedAnother) return StudioState::Upcoming;
    return HoldsCheckpoint(claimed, studio.Id) ? StudioState::Past : StudioState::None;
}

CheckpointState LadderMediator::StateOfCheckpoint(int id) const {
    const auto& user = GetService<IUserDataService>();
    // Claimable is tested first, so it wins if an id should be in both lists.
    if (HoldsCheckpoint(user.GetClaimableCheckpoints(), id)) return CheckpointState::Claimable;
    return HoldsCheckpoint(user.GetClaimedCheckpoints(), id) ? CheckpointState::Claimed : CheckpointState::Upcoming;
}

// The last studio that lies strictly below the trophies wins, which relies on the list's rising
// order. With studios at 100 and 200, a checkpoint at 150 or at 200 belongs to the first, and one
// at 201 to the second. Trophies below the default studio's own still lead to the default studio.
LadderStudioMediator* LadderMediator::FindStudioOf(int trophy) const {
    LadderStudioMediator* found = trophy < _defaultStudio->Definition().Trophy ? _defaultStudio.Find() : nullptr;
    for (const auto& studio : _ladderStudioMediators) {
        if (studio->Definition().Trophy < trophy) found = studio.Find();
    }
    return found;
}

const std::vector<LadderCheckpointDefinitionModel>& LadderMediator::Definitions() const {
    return GetService<ILadderDefinitionService>().GetAllCheckpointDefinitions();
}

int LadderMediator::Rank() const {
    const auto user = GetService<IUserDataService>().UserInfo();
    // Without user info or progress the rank counts as 0.
    return user && user->Progress ? user->Progress->Rank : 0;
}

/// The first reward that waits, or else the player's own trophies; 0 for a place that is in view from the start.
int LadderMediator::ScrollTarget() const {
    const auto waiting = std::ranges::find_if(_ladderCheckpointMediators, [this](const auto& checkpoint) {
        return StateOfCheckpoint(checkpoint->Definition().Id) == CheckpointState::Claimable;
    });
    const int target = waiting != _ladderCheckpointMediators.end()
                           ? (*waiting)->Definition().Trophy
                           : GetService<Gameplay::IEconomyService>().GetTrophyAmount();

    constexpr std::size_t FewestToScroll = 3;
    // The size is tested first, so the second definition exists when it is read. With definitions
    // at 50, 100 and 200, a target of 80 gives 0, while 100 stays 100.
    return Definitions().size() < FewestToScroll || target < Definitions().at(1).Trophy ? 0 : target;
}

// Needs the finished layout, as it takes the studios' heights from their current sizes.
LadderTrack LadderMediator::MeasureTrack() const {
    LadderTrack track;
    for (const auto& studio : _ladderStudioMediators)
        track.Studios.push_back({studio->Definition().Trophy, RectTransform::Of(studio->Object()).Size().Y});
    for (const auto& checkpoint : _ladderCheckpointMediators)
        track.CheckpointTrophies.push_back(checkpoint->Definition().Trophy);
    return track;
}

void LadderMediator::SetLayoutEnabled(bool isEnabled) {
    _contentSizeFitter->SetEnabled(isEnabled);
    _verticalLayoutGroup->SetEnabled(isEnabled);
}

} // namespace Game::Ladder
