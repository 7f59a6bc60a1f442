#pragma once

#include <QMainWindow>

// The monitor's main window: owner of the worker threads, the live views, the status
// bar and the tray icon. GUI thread.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Starts the worker threads and builds the window's parts.
    void init();
    // The tray start: hidden, only the tray icon shows.
    void startHidden();

public slots:
    void handlewizard();
    void onExit();
};
