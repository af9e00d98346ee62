#pragma once
// The registration both skeleton components share, so that the world and the
// canvas variant load the same scene keys and answer the same calls by name.
// Included only by their .cpp files, where the registrations are.

#include "engine/reflect/Reg.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace eng {

// Registers SkeletonPlayer's designer fields, its AnimationName, colour and
// valid properties and its methods callable by name on reg; the colour
// property is named colorName. Returns reg for the component's own entries.
template <class T, class Base>
Reg<T, Base>& RegisterSkeletonPlayer(Reg<T, Base>& reg, const char* colorName) {
    return reg.Field("skeletonData", &SkeletonPlayer::skeletonData)
        .Field("initialSkinName", &SkeletonPlayer::initialSkinName)
        .Field("startingAnimation", &SkeletonPlayer::startingAnimation)
        .Field("loop", &SkeletonPlayer::loop)
        .Field("timeScale", &SkeletonPlayer::timeScale)
        .Field("pixelsPerUnit", &SkeletonPlayer::pixelsPerUnit)
        .Property("AnimationName", &SkeletonPlayer::AnimationName, &SkeletonPlayer::SetAnimationName)
        .Property(colorName, &SkeletonPlayer::GetColor, &SkeletonPlayer::SetColor)
        .Property("valid", &SkeletonPlayer::IsValid)
        .Method("Initialize", &SkeletonPlayer::Initialize)
        .Method("SetAnimation", &SkeletonPlayer::SetAnimation)
        .Method("AddAnimation", &SkeletonPlayer::AddAnimation)
        .Method("ClearTrack", &SkeletonPlayer::ClearTrack)
        .Method("ClearTracks", &SkeletonPlayer::ClearTracks)
        .Method("SetSkin", &SkeletonPlayer::SetSkin)
        .Method("SetAttachment", &SkeletonPlayer::SetAttachment)
        .Method("SetToSetupPose", &SkeletonPlayer::SetToSetupPose)
        .Method("UpdateAnimation", &SkeletonPlayer::UpdateAnimation);
}

} // namespace eng
