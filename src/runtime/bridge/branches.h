// The data bridge, feature by feature. Lists are built without a lock; answers run under g_csApp.
#pragma once

#include "formats/token_list.h"

namespace lumora {

void ListMaskSettings(TokenWriter& list);
void ApplyMaskAnswer(TokenReader& answer);

void ListSceneSettings(TokenWriter& list);
void ApplySceneAnswer(TokenReader& answer);

void ListMotionSettings(TokenWriter& list);
void ApplyMotionAnswer(TokenReader& answer);

void ListHeatmapSettings(TokenWriter& list);
void ApplyHeatmapAnswer(TokenReader& answer);

void ListIpcvaCameras(TokenWriter& list);
void ListIpcvaSettingCamera(TokenWriter& list);

}  // namespace lumora
