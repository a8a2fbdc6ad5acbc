#pragma once
// What the build bar needs of the home screen when a medal is earned there:
// the NEW mark on its MEDAL button. The home layer (the running scene's child
// with tag 1096) implements it.

#include "game/ui/NodeTags.h"

class NewMedalMark {
  public:
    static constexpr int kTag = NodeTags::kHomeLayer;

    virtual ~NewMedalMark() = default;
    virtual void addNewMedalIcon() = 0;
};
