#include "answer.h"
#include "lumora/lumora.h"
#include "open_features.h"
#include "output.h"

namespace host {
namespace {

/// Keeps the first frame as a viewer sees it and as it is recorded.
class PrivacyMask : public Feature {
public:
    PrivacyMask() {
        // The two lower windows are hidden from viewers; the upper floor from recordings too.
        Answer("VideoProtectionDlg",
               "RgnIndex 0 RgnNo 2  94 130 132 168  94 130 260 296  "
               "RgnIndexBlack 0 RgnNo 1  44 80 132 296  ApplyProtection 0 1");
        VideoProtectionOpen(kCamera, 0, 0);
    }
    ~PrivacyMask() override { VideoProtectionClose(kCamera); }

    void Process(const Frame& original) override {
        if (m_saved) return;
        m_saved = true;

        Frame live = original, recorded = original;
        VideoMaskingProcessLive(kCamera, live.yuy2.data(), live.width, live.height, 0);
        VideoMaskingProcessAvi(kCamera, recorded.yuy2.data(), recorded.width, recorded.height, 0);
        SavePicture("privacy-live", live);
        SavePicture("privacy-recorded", recorded);
    }

private:
    bool m_saved = false;
};

}  // namespace

std::unique_ptr<Feature> OpenPrivacyMask() {
    return std::make_unique<PrivacyMask>();
}

}  // namespace host
