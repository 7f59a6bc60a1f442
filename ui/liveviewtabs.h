#pragma once

#include <functional>

#include "ui/liveview.h"

class PowerFlowPicture;
class QRect;
class QTabWidget;
class QWidget;
class SmsDialog;

// The main window's two tab sets of live views, one per UPS family, each with an
// optional SMS page, and their refresh. The tab widgets and pages are the window's
// children; the pages are made when the window is first seen, so a tray start never
// builds them. GUI thread.
class LiveViewTabs final {
public:
    // window: the parent of the tabs and pages; flow: the power-flow picture on the data
    // pages; windowShown: whether the window has been shown (not hidden or minimised).
    LiveViewTabs(QWidget &window, PowerFlowPicture &flow, std::function<bool()> windowShown);
    LiveViewTabs(const LiveViewTabs &) = delete;
    LiveViewTabs &operator=(const LiveViewTabs &) = delete;

    // Both tab widgets in area, without pages yet; once.
    void createTabs(const QRect &area);
    // The live views the refresh serves, by family, in place of the pages' own.
    void setLiveViews(const FamilyViews &single, const FamilyViews &three);

    // Clears the data views and shows the set of the device type on its first tab.
    void showTabsForDevice(int deviceType);
    // The window's showing changed: the first time it is seen, the pages are made and
    // the set of the device type shows.
    void seeingChanged(int deviceType);
    // Fills or empties the family's live views and sets the power-flow picture.
    void updateStateDiagram(int deviceType);
    // The power-flow picture back to its start; a picture replaced leaves the single-phase
    // curve view without a link.
    void resetFlowPicture();

    // The family's data view, if any.
    LiveView *dataView(int deviceType) const;
    // Shows or hides the battery rows of the single-phase data view.
    void applyBattLayout(bool battflag);

    // Whether SMS is on in the settings: the SMS pages and the bar's SMS text follow it.
    static bool smsEnabled();

    // Whether the device type has a tab set that is built.
    bool hasTabs(int deviceType) const;
    // Adds or removes the SMS page of the device type's set; pages made before the window
    // is first seen come with the views.
    void updateSmsPage(int deviceType, bool enabled);

private:
    void createViewPages();
    void showFamilyTabs(int deviceType);

    QWidget &m_window;
    PowerFlowPicture &m_flow;
    std::function<bool()> m_windowShown;

    QTabWidget *singleTabs = nullptr;
    QTabWidget *threeTabs = nullptr;
    SmsDialog *singleSmsPage = nullptr;
    SmsDialog *threeSmsPage = nullptr;
    bool m_tabsSeen = false;

    FamilyViews m_singleViews;
    FamilyViews m_threeViews;
    bool m_viewPagesMade = false;
    bool m_liveViewsInjected = false;
};
