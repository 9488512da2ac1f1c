#pragma once
// The dialog records: a standard text dialog (and the iOS tracking one, a standard dialog of a kind
// of its own), the age gate and the language choice. A dialog that redirects to a website is a link
// shown in the system browser instead.
#include "game/startup/OVT_FlowItem.h"

namespace Overture {

enum class OVTDialogType : int { AcceptOnly = 0, AcceptAndDeny = 1, ToggleAndClose = 2 };
enum class OVTSource : int { LOCAL_TEXT = 0, DOWNLOAD_AND_SHOW = 1 };

class OVT_DialogBase : public OVT_FlowItem {
public:
    ResultKind MyResultType() const override { return ResultKind::AcceptDeny; }

    bool RedirectsToWebsite = false;
    LocalizedText URL;
};

class OVT_Dialog_Standard : public OVT_DialogBase {
public:
    OVTDialogType dialogType = OVTDialogType::AcceptOnly;
    OVTSource dialogSource = OVTSource::LOCAL_TEXT;
    LocalizedText localText;
    LocalizedText toggleText;
};

class OVT_Dialog_IOSTracking : public OVT_Dialog_Standard {};

class OVT_Dialog_AgeGate : public OVT_DialogBase {
public:
    ResultKind MyResultType() const override { return ResultKind::Int; }
};

class OVT_Dialog_Language : public OVT_DialogBase {
public:
    ResultKind MyResultType() const override { return ResultKind::String; }
};

} // namespace Overture
