#pragma once
// A headless world with a fresh data folder, and the saved-state singletons
// (default store, cached level, language and volumes) as at launch.

#include "engine/device/Device.h"
#include "engine/scene/Event.h"
#include "engine/storage/Prefs.h"
#include "game/data/DataManager.h"
#include "game/data/SerializeManager.h"
#include "game/data/UserData.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <utility>

namespace gktest {

class SavedStateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedLanguage = eng::Device::Language();
        savedPlatform = eng::Device::Platform();
        Fresh();
    }
    void TearDown() override {
        Fresh();
        eng::Device::SetLanguage(savedLanguage);
        eng::Device::SetPlatform(savedPlatform);
        EngineTest::TearDown();
    }
    static void Fresh() {
        DataManager::SetDefault(nullptr);
        UserData::ResetForNewRun();
        UserData::SetLanguageChangeHandler(nullptr);
        SerializeManager::CleanCache();
    }

    eng::SystemLanguage savedLanguage{};
    eng::RuntimePlatform savedPlatform{};
};

// Counts raises of a static event while alive; the handler is removed again so
// that no later test calls into a finished one.
template <class... A>
class Listener {
public:
    explicit Listener(eng::Event<A...>& e, std::function<void(A...)> also = {}) : event(e) {
        handler = eng::Delegate<void(A...)>(std::function<void(A...)>([this, also](A... a) {
            ++count;
            if (also) also(a...);
        }));
        event.Add(handler);
    }
    ~Listener() { event.Remove(handler); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    int count = 0;

private:
    eng::Event<A...>& event;
    eng::Delegate<void(A...)> handler;
};

} // namespace gktest
