// The rectangles in which a camera detects motion by itself, as the motion dialog edits them.
#pragma once

#include <array>
#include <vector>

#include "formats/camera_areas.h"
#include "runtime/ipcva/ipcva_feature.h"

namespace lumora {

/// A camera's areas of either kind, in the preview's coordinates. Sensitivities count from 1.
///
/// Until they have been taken from the camera or the host, or set by the user, they are stand-ins, which must
/// never replace the areas that the camera or the host's record holds, nor be copied onto another camera.
class BuiltInAreas {
public:
    struct Shown {
        Rect rect;
        int sensitivity;
    };

    /// Does nothing if the rectangle overlaps an area, or if the camera takes no more.
    virtual void Add(const Rect& rect, int sensitivity) = 0;

    /// Removes every area that the rectangle overlaps.
    virtual void Cut(const Rect& rect) = 0;

    virtual std::vector<Shown> List() const = 0;

protected:
    ~BuiltInAreas() = default;
};

/// Areas that reach the camera through the host, in an IPCVA_Setting record.
class AnalysisAreas final : public BuiltInAreas {
public:
    explicit AnalysisAreas(Size preview = kStandardSize) : m_preview(preview) {}

    /// Takes the host's new areas and its coordinate space out of the record, or else recalls them.
    void TakeFrom(AreaExchange& exchange);

    /// Stand-ins leave the record as it is. A free slot leaves the record's slot as it is, unless the user
    /// has cut a remembered area from it.
    void CopyTo(AreaExchange& exchange) const;

    /// One area over the whole picture, by the user's choice.
    void Reset();

    /// The other camera's areas, brought into this one's coordinate space.
    void CopyFrom(const AnalysisAreas& other);

    void Add(const Rect& rect, int sensitivity) override;
    void Cut(const Rect& rect) override;
    std::vector<Shown> List() const override;

private:
    void TakeNewAreas(IPCVA_Setting& record);
    void Set(size_t slot, int id, const Rect& inPreview);

    Size m_preview;
    AnalysisAreaSet m_set;
    /// Slot by slot.
    std::array<Rect, 8> m_inPreview;
};

/// Areas that are read from a REST camera and sent to it.
class RestAreas final : public BuiltInAreas {
public:
    explicit RestAreas(Size preview = kStandardSize, const LapiMotionAreas& areas = {}, bool standIns = true)
        : m_preview(preview), m_areas(areas), m_standIns(standIns) {}

    /// Null for stand-ins.
    const LapiMotionAreas* ToSend() const { return m_standIns ? nullptr : &m_areas; }

    void CopyFrom(const RestAreas& other);

    void Add(const Rect& rect, int sensitivity) override;
    void Cut(const Rect& rect) override;
    std::vector<Shown> List() const override;

private:
    Size m_preview;
    LapiMotionAreas m_areas;
    bool m_standIns;
};

}  // namespace lumora
