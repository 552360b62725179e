// The data bridge, feature by feature. Lists are built without a lock; answers run under g_csApp.
// An answer goes on past what it cannot save, and then gives false.
#pragma once

#include "formats/token_list.h"

namespace lumora {

void ListMaskSettings(TokenWriter& list);
bool ApplyMaskAnswer(TokenReader& answer);

void ListSceneSettings(TokenWriter& list);
bool ApplySceneAnswer(TokenReader& answer);

void ListMotionSettings(TokenWriter& list);
bool ApplyMotionAnswer(TokenReader& answer);

void ListHeatmapSettings(TokenWriter& list);
bool ApplyHeatmapAnswer(TokenReader& answer);

void ListIpcvaCameras(TokenWriter& list);
void ListIpcvaSettingCamera(TokenWriter& list);

}  // namespace lumora
