#pragma once

#include <functional>

#include <QObject>

class FlowMovie;
class QLabel;
class QWidget;
struct SphDisplaySnapshot;
struct TphDisplaySnapshot;

// The power-flow picture of the two data pages: the animation of the power path, the
// battery symbol with its count and group texts, and for three-phase UPSs the rectifier,
// inverter and bypass pictures. The widgets stand on the data pages; one movie serves
// both families and runs only while its picture can be seen. GUI thread.
class PowerFlowPicture final : public QObject {
    Q_OBJECT
public:
    // windowSeen says whether the window holding the data pages can be seen right now.
    explicit PowerFlowPicture(std::function<bool()> windowSeen, QObject *parent = nullptr);
    ~PowerFlowPicture() override;

    // Puts the picture's widgets on the two data pages; once, when the pages are made.
    void build(QWidget *singleDataPage, QWidget *threeDataPage);
    // The family whose page shows the movie (a device mode).
    void setDeviceType(int type);

    // The first frame of the start-up animation, standing still; only the first call
    // decodes it. The window calls it when it is first shown.
    void load();
    // Back to the start-up picture, standing still; true when another animation was
    // replaced (the battery is then gray again).
    bool reset();
    // The picture for the family's display copy: the animation, the battery and
    // component pictures and the battery texts.
    void showSingle(const SphDisplaySnapshot &s);
    void showThree(const TphDisplaySnapshot &s);

    // Runs the movie while it should play and its picture can be seen, pauses it otherwise.
    void sync();
    // Pauses a running movie whatever the window is said to be.
    void pause();

private:
    QLabel *familyFlowLabel() const;
    void chooseFlow(const QString &path);
    // Shows the movie's first frame on the family's label, not playing.
    void standStill();
    // The picture can be seen: the window seen and the picture's page the current one.
    bool flowSeen() const;
    void setBatteryTexts(QLabel *count, QLabel *group);

    std::function<bool()> m_windowSeen;
    int m_deviceType = 0;

    QLabel *m_singleFlowLabel = nullptr;
    QLabel *m_singleCellCountLabel = nullptr;
    QLabel *m_singleCellGroupLabel = nullptr;
    QLabel *m_singleBatteryLabel = nullptr;
    QLabel *m_threeFlowLabel = nullptr;
    QLabel *m_bypassLabel = nullptr;
    QLabel *m_rectifierLabel = nullptr;
    QLabel *m_inverterLabel = nullptr;
    QLabel *m_threeBatteryLabel = nullptr;
    QLabel *m_threeCellCountLabel = nullptr;
    QLabel *m_threeCellGroupLabel = nullptr;
    // No parent: the labels only show it.
    FlowMovie *m_movie = nullptr;
    // True while the chosen animation should play (false: a still first frame).
    bool m_playing = false;
};
