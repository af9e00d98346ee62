/*
 * Builds a ring of letter objects from the control's text and tests the control's rotation against
 * a list of angles. Start hands the serialized step and radius to CircleArrange, which makes the
 * letters as children and records them in wordsList; UpdateCircle destroys the recorded letters
 * before it arranges again. CheckCorrectAngle looks at the z rotation alone and needs no ring.
 */
#include "game/text_effects/CircleWordsControl.h"

#include "game/core/VeskTool.h"
#include "game/text_effects/WordTool.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldTextMesh.h"

#include <cmath>

using namespace eng;

Transform* CircleWordsControl::center() const {
    Transform* t = centerTransform.Get();
    return t ? t : GetTransform();
}

WorldTextMesh* CircleWordsControl::Text3d() {
    if (!text3d) text3d = GetComponent<WorldTextMesh>();
    return text3d.Get();
}

void CircleWordsControl::Start() { CircleArrange(intervalAngle, radius); }

// Clears the list without destroying the letters in it, so a rebuild goes through UpdateCircle, or
// the old ring stays in the scene.
void CircleWordsControl::CircleArrange(float interval, float r) {
    wordsList.clear();
    WorldTextMesh* source = Text3d();
    const std::vector<std::string> chars = WordTool::Characters(source ? source->GetText() : std::string());
    // The negated test refuses NaN too; with a step of 0 or less the loop below would never reach
    // 360.
    if (!(interval > 0)) {
        Log::Warning("CircleWordsControl on " + GetObject()->HierarchyPath() + ": intervalAngle " +
                     std::to_string(interval) + " must be above 0; no ring");
        return;
    }
    if (chars.empty() || !wordPrefab) return;
    Transform* self = GetTransform();
    const Vector3 origin = self->Position();
    float s = 0;
    size_t i = 0;
    while (s < 360) {
        SceneObject* letter = VeskTool::Instance(*wordPrefab, nullptr);
        if (!letter) break;
        Transform* lt = letter->GetTransform();
        lt->SetPosition(origin);
        lt->SetRotation(Quaternion(1, 0, 0, 0));
        lt->SetParent(self, true);
        // Starts the text over when it is shorter than the ring: "abc" at 60 degrees gives abcabc.
        if (i == chars.size()) i = 0;
        WordTool::SetText(letter, chars[i], 0);
        if (WorldTextMesh* t = WordTool::GetTextMesh(letter)) t->color = Color(0, 0, 0, 1);
        // The minus sign makes the ring run clockwise: s = 90 gives about -1.57, a sine near -1
        // and so a letter below the centre.
        const float a = s * -3.14f / 180.0f;
        const Vector3 at = origin + Vector3(r * std::cos(a), r * std::sin(a), 0);
        lt->SetPosition(at);
        lt->SetUp(at - origin);
        wordsList.emplace_back(lt);
        s += interval;
        ++i;
    }
    if (source) source->SetText("");
}

void CircleWordsControl::UpdateCircle() {
    for (const Ref<Transform>& t : wordsList)
        if (Transform* p = t.Get()) Destroy(p->GetObject());
    wordsList.clear();
    CircleArrange(intervalAngle, radius);
}

bool CircleWordsControl::CheckCorrectAngle() {
    const float z = GetTransform()->EulerAngles().z;
    for (float c : correctAngles) {
        const float d = std::fabs(z - c);
        differ = d;
        // The second test covers the wrap: z = 359 against 1 gives d = 358, and 360 - 358 = 2 is
        // within 3, while differ keeps the 358.
        if (d <= errorRange || 360 - d <= errorRange) return true;
    }
    return false;
}

ENG_REGISTER(CircleWordsControl) {
    eng::Reg<CircleWordsControl, eng::Behaviour>("CircleWordsControl")
        .Field("wordPrefab", &CircleWordsControl::wordPrefab)
        .Field("intervalAngle", &CircleWordsControl::intervalAngle)
        .Field("radius", &CircleWordsControl::radius)
        .Field("correctAngles", &CircleWordsControl::correctAngles)
        .Field("errorRange", &CircleWordsControl::errorRange)
        .Field("center", &CircleWordsControl::centerTransform)
        .Method("UpdateCircle", &CircleWordsControl::UpdateCircle)
        .Method("CheckCorrectAngle", &CircleWordsControl::CheckCorrectAngle);
}
