#include "ui/mainwindow.h"

#include <QApplication>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
}

MainWindow::~MainWindow() = default;

void MainWindow::init()
{
}

void MainWindow::startHidden()
{
    hide();
}

void MainWindow::handlewizard()
{
}

void MainWindow::onExit()
{
    qApp->quit();
}
