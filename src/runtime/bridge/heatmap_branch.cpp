#include "runtime/app.h"
#include "runtime/bridge/branches.h"
#include "runtime/bridge/records.h"
#include "runtime/heatmap/heatmap_settings.h"

namespace lumora {

void ListHeatmapSettings(TokenWriter& list) {
    AddFrame(list);
    list.Add("IniPath", theApp.m_strHeatmapDataDir);
    for (const int camera : AddCameras(list, [](int c) { return theApp.heatmap.m_bHeatmapCamera[c]; }))
        AddSettings(list, HeatmapRecords(), camera, HeatmapSection(camera));
}

bool ApplyHeatmapAnswer(TokenReader& answer) {
    bool saved = true;
    while (const auto key = answer.Next()) {
        if (const auto stored = StoreSetting(*key, answer, HeatmapRecords(), HeatmapSection)) {
            saved &= stored->saved;
            if (key == "Apply") theApp.heatmap.m_bHeatmapApply.Set(stored->camera, stored->value == 1);
        }
    }
    return saved;
}

}  // namespace lumora
