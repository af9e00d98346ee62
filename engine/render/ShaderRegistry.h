#pragma once
// Shaders found by name. A registry starts with the built-in shaders:
//   "Sprites/Default", "UI/Default"  texture × vertex colour × "_Color", alpha blend
//   "Sprites/Premultiplied", "Sprites/Additive", "Sprites/Multiply"  the same with that blend
//   "Hidden/BlitCopy"                texture × colour, replace (plain copies)
//   "Hidden/GaussianBlur"            image pass: "_Radius" pixels (default 4),
//                                    "_Iterations" (default 1)
// The game registers its own at start-up. Thread-safe.

#include "engine/render/Shader.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ShaderRegistry {
public:
    static constexpr const char* SpritesDefault = "Sprites/Default";
    static constexpr const char* UIDefault = "UI/Default";
    static constexpr const char* BlitCopy = "Hidden/BlitCopy";
    static constexpr const char* GaussianBlur = "Hidden/GaussianBlur";

    ShaderRegistry();  // with the built-in shaders

    // The process-wide registry that materials resolve their shader names in.
    static ShaderRegistry& Shared();

    // Adds a shader under its name; a shader of the same name is replaced (and
    // a warning logged), so content reloads pick up the new one. Null and
    // nameless shaders are refused with an error.
    void Register(ShaderPtr shader);
    // Null when no shader has that name.
    ShaderPtr Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;  // sorted

private:
    mutable std::mutex mutex;
    std::map<std::string, ShaderPtr, std::less<>> shaders;
};

} // namespace eng
