/*
 * Registers small services in the fixture's table and checks when they are created, which one a
 * request gets, and how wrong requests fail. The services write their names into a journal that
 * the fixture provides to the engine, so creation and destruction can be read back as one ordered
 * list. Rows must be added before the first call that starts the engine.
 */
#include "client/framework/locator/service_locator.h"

#include "tests/support/framework/framework_fixture.h"

namespace Com::Orbelin::Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Journal = std::vector<std::string>;

class IOven : public IService {};
class IBaker : public IService {};
class ISeller : public IService {};

/// Notes its coming and its going.
template <class... Contracts>
class Witness : public BaseService, public Contracts... {
public:
    // Relies on Initialized having run, which sets the journal and the name.
    ~Witness() override { _journal->push_back(_name + " goes"); }

protected:
    void Initialized() override {
        _journal = &GetEngine().template Get<Journal>();
        // The name is stored now because typeid in the destructor would give Witness, the derived
        // part being gone by then.
        _name = ShortTypeName(typeid(*this));
        _journal->push_back(_name);
    }

private:
    Journal* _journal = nullptr;
    std::string _name;
};

class Oven final : public Witness<IOven> {};
class SpareOven final : public Witness<IOven> {};

class Baker final : public Witness<IBaker, ISeller> {
    void Initialized() override {
        // A service can already be found under its other contract while it is still being
        // initialized.
        EXPECT_EQ(&GetService<ISeller>(), this);
        // Requested before the base notes this class, so the journal shows the dependency first:
        // Oven, then Baker.
        GetService<IOven>();
        Witness::Initialized();
    }
};

class BrokenBaker final : public BaseService, public IBaker {
    void Initialized() override { throw std::runtime_error("No flour."); }
};

class TickingOven final : public MonoBaseService, public IOven {
    // One entry per frame shows that the component's object is still alive and ticking.
    void OnFrame() override { GetEngine().Get<Journal>().push_back(Object().Name()); }
};

class Locator : public Testing::FrameworkFixture {
protected:
    void ProvideModules(Engine& engine) override { engine.Provide(Noted); }

    Journal Noted;
};

TEST_F(Locator, CreatesEachServiceOnceDepthFirstAndDestroysDependentsFirst) {
    Parts.Services.Add<Baker, IBaker, ISeller>(Created::AtStart);
    Parts.Services.Add<Oven, IOven>(Created::OnFirstRequest);
    Parts.Services.Add<SpareOven, IOven>(Created::OnFirstRequest, "Spare");

    // The two contracts are separate base subobjects, so both are cast to Baker before their
    // addresses are compared.
    EXPECT_EQ(&dynamic_cast<Baker&>(GetService<IBaker>()), &dynamic_cast<Baker&>(GetService<ISeller>()));
    // The destructors write the last two entries, so the engine must be gone before the journal is
    // read. SpareOven is missing because nothing asked for it.
    ShutDown();
    EXPECT_THAT(Noted, ElementsAre("Oven", "Baker", "Baker goes", "Oven goes"));
}

TEST_F(Locator, ChoosesByIdThenByBindingThenByDefault) {
    Parts.Services.Add<SpareOven, IOven>(Created::OnFirstRequest, "Spare");
    Parts.Services.Add<Oven, IOven>(Created::OnFirstRequest);
    // A sole service answers a request without an id even though its row has one.
    Parts.Services.Add<Baker, IBaker, ISeller>(Created::OnFirstRequest, "Only");
    const auto classOf = [](const IService& service) { return ShortTypeName(typeid(service)); };

    EXPECT_EQ(classOf(GetService<IOven>()), "Oven");
    EXPECT_EQ(classOf(Events().GetService<IOven>("Spare")), "SpareOven");
    EXPECT_EQ(classOf(GetService<IBaker>()), "Baker");

    // Binding redirects requests that give no id: the same call gave Oven before and gives
    // SpareOven after.
    ServiceLocator::Of(GetEngine()).BindContract(typeid(IOven), "Spare");
    EXPECT_EQ(classOf(GetService<IOven>()), "SpareOven");
    EXPECT_THROW(ServiceLocator::Of(GetEngine()).BindContract(typeid(IOven), "Other"), std::logic_error);
}

TEST_F(Locator, RefusesWrongRowsAndRequestsAndCreatesNothing) {
    Parts.Services.Add<Oven, IOven>(Created::OnFirstRequest);
    // A second row for the same contract without an id is refused when it is added.
    EXPECT_ANY_THROW((Parts.Services.Add<SpareOven, IOven>(Created::AtStart)));

    EXPECT_THAT([this] { GetService<Oven>(); },
                ThrowsMessage<std::exception>("Use interface on service. Tried to get service for Oven"));
    EXPECT_THAT([this] { Events().GetService<IOven>("Hot"); },
                ThrowsMessage<std::exception>(
                    "\"Hot\" service id is not configured for IOven. (Add GameService Attribute with id: Hot)"));
    EXPECT_THROW(GetService<IBaker>(), std::out_of_range);
    // Asking whether a service exists creates nothing, which the empty journal confirms at the
    // end.
    EXPECT_FALSE(Events().HasService<IBaker>());
    EXPECT_TRUE(Events().HasService<IOven>());
    EXPECT_THAT(Noted, IsEmpty());
}

TEST_F(Locator, AFailingServiceEndsTheStart) {
    Parts.Services.Add<BrokenBaker, IBaker>(Created::AtStart);
    Parts.Services.Add<Oven, IOven>(Created::AtStart);
    Parts.StartPoint = [](const Owner&, const Payload&) { ADD_FAILURE() << "The start point ran."; };

    // The start runs inside this call, so the service's exception surfaces here. The later row's
    // Oven is not created, and the two frames below must not start anything late.
    EXPECT_THAT([this] { GetEngine(); }, ThrowsMessage<std::exception>("No flour."));
    Step(2);
    EXPECT_THAT(Noted, IsEmpty());
}

TEST_F(Locator, AComponentServiceHasItsOwnObjectWhichOutlastsTheScenes) {
    Parts.Services.Add<TickingOven, IOven>(Created::OnFirstRequest);
    LoadScene("Kitchen", "- name: Table");
    GetService<IOven>();
    // The service was requested while Kitchen was loaded, yet its object keeps ticking after the
    // unload: two frames, two entries.
    GetEngine().Scenes().Unload("Kitchen");
    Step(2);
    EXPECT_THAT(Noted, ElementsAre("TickingOven", "TickingOven"));
}

TEST_F(Locator, ASubstituteTakesThePlaceOfAClass) {
    struct FakeOven : IOven {
    } fake;
    // Created::AtStart would normally note Oven as the engine starts, so an empty journal proves
    // that the class was never initialized.
    Parts.Services.Add<Oven, IOven>(Created::AtStart);
    Parts.Services.Replace<IOven>(fake);

    EXPECT_EQ(&GetService<IOven>(), &fake);
    EXPECT_THAT(Noted, IsEmpty());
}

} // namespace
} // namespace Com::Orbelin::Framework
