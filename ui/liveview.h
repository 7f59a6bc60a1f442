#pragma once

// A live view page of one UPS family. Once a second, right after the display copy,
// the main window calls exactly one of the two operations on every view of the
// configured family: updateData while that family's snapshot says the link is up,
// showNoLink otherwise. Views of the other family are not touched. GUI thread.
class LiveView {
public:
    virtual ~LiveView() = default;
    // Fills the page from its family's display snapshot.
    virtual void updateData() = 0;
    // The page's no-link state (data and state views: showNoComm; curve views:
    // resetData; rating views: clearData).
    virtual void showNoLink() = 0;
    // The page's neutral picture when the window shows its tab set. Data views clear
    // their fields (clearData); curve views keep to their no-link reset.
    virtual void clearData() { showNoLink(); }
    // Right after each countdown tick, on the configured family's data view: the
    // countdown's display values alone, so that the page shows what the pop-up shows.
    // Pages without them ignore it.
    virtual void showCountdown() {}
};

// The live views of one family by role; a role without a view is skipped.
struct FamilyViews {
    LiveView *data = nullptr;
    LiveView *curve = nullptr;
    LiveView *state = nullptr;   // three-phase only
    LiveView *rating = nullptr;
};
