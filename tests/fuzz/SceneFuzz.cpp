// Scene and template files: any bytes loaded as a scene (every registered
// component type of the engine and the game may appear), then as a template that
// is instantiated, then one frame runs.

#include "engine/reflect/Json.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gkfuzz::EnsureWorld();
    const std::string text(gkfuzz::Text(data, size));
    eng::SceneManager::LoadSceneFromJson("Fuzz", text);
    if (eng::Result<eng::Json> doc = eng::Json::Parse(text); doc && doc->IsObject()) {
        if (const eng::Json* obj = doc->Find("object"); obj && obj->IsObject()) {
            const eng::Template t("fuzz", *obj);
            eng::Instantiate(t);
        }
    }
    eng::World::Current()->Step(1);
    eng::SceneManager::LoadSceneFromJson("Empty", "{\"objects\": []}");
    eng::World::Current()->Step(1);
    return 0;
}
