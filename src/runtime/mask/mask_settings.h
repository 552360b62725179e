#pragma once

#include <string>

#include "engines/mask_painter.h"
#include "platform/ini_section.h"
#include "runtime/region_files.h"

namespace lumora {

/// What is stored about one camera's privacy masks: its section of the settings file and its region files.
class MaskSettings {
public:
    explicit MaskSettings(int camera);

    RegionFile File(MaskSet set) const;

    /// Not 0 if the set was drawn in the right-to-left layout.
    int MirrorFlag(MaskSet set) const;

    /// One of the few sizes that masks were ever stored in; any other text gives the standard size.
    Size StoredSize(MaskSet set) const;

    /// The reference size of whatever two numbers the stored size spells, which is how the data bridge and
    /// camera hardware read it.
    Size DrawnSize(MaskSet set) const;

    bool ApplyProtection(bool ifMissing) const;

    /// Above 0 means on.
    int Blur() const;

    /// Records that the set's region is now in the standard frame. On failure the old size is put back.
    bool WriteLayout(MaskSet set, bool mirrored) const;
    bool WriteApplyProtection(const std::string& text) const;
    bool WriteBlur(const std::string& text) const;

private:
    int m_camera;
    IniSection m_section;
};

}  // namespace lumora
