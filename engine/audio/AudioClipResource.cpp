// Sounds as resources: Resources::Load<AudioClip>("Sound/click") and scene keys
// such as "resources/Sound/click.wav" read WAV and Ogg Vorbis files through this
// loader (".ogg" first when both exist). The
// clip keeps its file as its origin, so unloaded samples load again from it.

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <typeindex>

namespace eng {
namespace {

[[maybe_unused]] const bool registered = [] {
    // music and long sounds are Ogg Vorbis (streamed), short effects WAV
    Resources::RegisterLoader(std::type_index(typeid(AudioClip)), {".ogg", ".wav"},
                              [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<const void> {
                                  auto clip = file.extension() == ".ogg" ? AudioClip::LoadOggFile(file.string())
                                                                         : AudioClip::LoadWavFile(file.string());
                                  if (!clip) {
                                      Log::Error("Sound \"" + std::string(path) + "\": " + clip.Error());
                                      return nullptr;
                                  }
                                  return *clip;
                              });
    return true;
}();

} // namespace
} // namespace eng
