#pragma once
// The one way a medal is granted once its caller has found it earned (the
// battle director's kill counters, weapon placement, the build bar's gem
// refresh, the result panel, the upgrade screen): the owned flag is set, the
// store flushed, and the medal announced on the running scene.

void awardMedal(int id);
