/*
 * Defines the logging categories; QtInfoMsg as the lowest enabled level drops debug lines by
 * default but lets info, warnings and critical messages through.
 */
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcCore, "ups.core", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPower, "ups.power", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBattery, "ups.battery", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRecording, "ups.recording", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLink, "ups.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotify, "ups.notify", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLogs, "ups.logs", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "ups.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "ups.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "ups.app", QtInfoMsg)
