// tools/layers on small trees of its own: an include (in any spelling) or a library link
// (direct, through a library of no layer, or written in another folder's file) that points
// to a folder of the same or a higher layer fails the check, and so does Qt Gui reaching a
// library without widgets (linked itself, through Widgets or Svg, or through a lower
// library); a tree that only points down passes.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using Files = QMap<QString, QByteArray>;
Q_DECLARE_METATYPE(Files)

class LayersCheckTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void check_data();
    void check();

private:
    QString m_script;
};

namespace {

bool writeTree(const QString &root, const Files &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// Six folders that point down only: app over ui over notify over core over platform,
// and logs beside notify. The root configures every folder of the list that exists, so a
// case may add one (third/ is of no layer).
Files cleanTree()
{
    return {
        {"CMakeLists.txt", "cmake_minimum_required(VERSION 3.16)\n"
                           "project(layerstree LANGUAGES CXX)\n"
                           "find_package(Qt5 REQUIRED COMPONENTS Core Gui Widgets Svg Sql)\n"
                           "include_directories(${CMAKE_SOURCE_DIR})\n"
                           "foreach(d platform core notify logs ui app third)\n"
                           "    if(EXISTS ${CMAKE_SOURCE_DIR}/${d}/CMakeLists.txt)\n"
                           "        add_subdirectory(${d})\n"
                           "    endif()\n"
                           "endforeach()\n"},
        {"platform/CMakeLists.txt", "add_library(corvane_platform STATIC services.cpp)\n"
                                    "target_link_libraries(corvane_platform PUBLIC Qt5::Core)\n"},
        {"platform/services.cpp", ""},
        {"core/CMakeLists.txt", "add_library(corvane_core STATIC records.h records.cpp)\n"
                                "target_link_libraries(corvane_core PUBLIC corvane_platform Qt5::Core Qt5::Sql)\n"},
        {"core/records.h", ""},
        {"core/records.cpp", "#include \"core/records.h\"\n#include <platform/services.h>\n"},
        {"notify/CMakeLists.txt", "add_library(corvane_notify STATIC mail.cpp)\n"
                                  "target_link_libraries(corvane_notify PUBLIC corvane_core Qt5::Widgets)\n"},
        {"notify/mail.cpp", "#include \"core/records.h\"\n#include \"../core/records.h\"\n"},
        {"logs/CMakeLists.txt", "add_library(corvane_logs STATIC page.cpp)\n"},
        {"logs/page.cpp", ""},
        {"ui/CMakeLists.txt", "add_library(corvane_ui_base STATIC texts.cpp)\n"
                              "add_library(corvane_ui STATIC window.cpp)\n"
                              "target_link_libraries(corvane_ui PUBLIC\n"
                              "    corvane_ui_base\n"
                              "    corvane_core corvane_notify corvane_logs Qt5::Widgets Qt5::Svg)\n"},
        {"ui/texts.cpp", ""},
        {"ui/window.cpp", "#include \"ui/texts.h\"\n#include \"notify/mail.h\"\n"},
        {"app/CMakeLists.txt", "add_library(corvane_app STATIC monitor.cpp)\n"
                               "target_link_libraries(corvane_app PUBLIC corvane_ui corvane_resources)\n"},
        {"app/monitor.cpp", ""},
    };
}

} // namespace

void LayersCheckTest::initTestCase()
{
    m_script = qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/tools/layers");
    QVERIFY2(QFile::exists(m_script), qPrintable(m_script));
}

void LayersCheckTest::check_data()
{
    QTest::addColumn<Files>("changes");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");

    const QByteArray passed = "layers: every include and link points down\n";
    const QByteArray higher = ": a folder of the same or a higher layer\n";
    const QByteArray noGui = ": a library without Qt Gui\n";
    QTest::newRow("points down") << Files() << 0 << passed;

    // Includes.
    QTest::newRow("upward include")
        << Files{{"core/records.cpp", "#include \"core/records.h\"\n#include \"app/monitor.h\"\n"}}
        << 1 << "core/records.cpp includes app/" + higher;
    QTest::newRow("upward include in angle brackets")
        << Files{{"core/records.cpp", "#include \"core/records.h\"\n#include <ui/texts.h>\n"}}
        << 1 << "core/records.cpp includes ui/" + higher;
    QTest::newRow("upward include by ../")
        << Files{{"core/records.cpp", "#include \"core/records.h\"\n#  include \"../notify/mail.h\"\n"}}
        << 1 << "core/records.cpp includes notify/" + higher;
    QTest::newRow("include beside by ../")
        << Files{{"notify/mail.cpp", "#include \"../logs/page.h\"\n"}}
        << 1 << "notify/mail.cpp includes logs/" + higher;

    // Links.
    QTest::newRow("upward link over two lines")
        << Files{{"core/CMakeLists.txt", "add_library(corvane_core STATIC records.cpp)\n"
                                         "target_link_libraries(corvane_core PUBLIC Qt5::Core\n"
                                         "    corvane_ui_base)\n"}}
        << 1 << "core/CMakeLists.txt links corvane_ui_base of ui/" + higher;
    QTest::newRow("link beside, in the same layer")
        << Files{{"notify/CMakeLists.txt", "add_library(corvane_notify STATIC mail.cpp)\n"
                                           "target_link_libraries(corvane_notify PUBLIC corvane_core corvane_logs)\n"}}
        << 1 << "notify/CMakeLists.txt links corvane_logs of logs/" + higher;
    QTest::newRow("upward link through a library of no layer")
        << Files{{"core/CMakeLists.txt", "add_library(corvane_core STATIC records.cpp)\n"
                                         "target_link_libraries(corvane_core PUBLIC Qt5::Core corvane_shim)\n"},
                 {"third/CMakeLists.txt", "add_library(corvane_shim STATIC shim.cpp)\n"
                                          "target_link_libraries(corvane_shim PRIVATE corvane_logs)\n"},
                 {"third/shim.cpp", ""}}
        << 1 << "core/CMakeLists.txt links corvane_logs of logs/ through corvane_shim" + higher;
    QTest::newRow("upward link written in the higher folder")
        << Files{{"logs/CMakeLists.txt", "add_library(corvane_logs STATIC page.cpp)\n"
                                         "target_link_libraries(corvane_core PRIVATE corvane_logs)\n"}}
        << 1 << "core/CMakeLists.txt links corvane_logs of logs/" + higher;

    // Qt Gui in a library without widgets.
    QTest::newRow("widgets in core")
        << Files{{"core/CMakeLists.txt", "add_library(corvane_core STATIC records.cpp)\n"
                                         "target_link_libraries(corvane_core PUBLIC Qt5::Core Qt5::Gui)\n"}}
        << 1 << "core/CMakeLists.txt links Qt5::Gui to corvane_core" + noGui;
    QTest::newRow("Qt Widgets in core")
        << Files{{"core/CMakeLists.txt", "add_library(corvane_core STATIC records.cpp)\n"
                                         "target_link_libraries(corvane_core PRIVATE Qt5::Widgets)\n"}}
        << 1 << "core/CMakeLists.txt links Qt5::Widgets to corvane_core" + noGui;
    QTest::newRow("Qt Svg in core")
        << Files{{"core/CMakeLists.txt", "add_library(corvane_core STATIC records.cpp)\n"
                                         "target_link_libraries(corvane_core PUBLIC corvane_platform Qt5::Svg)\n"}}
        << 1 << "core/CMakeLists.txt links Qt5::Svg to corvane_core" + noGui;
    QTest::newRow("Qt Gui through a lower library")
        << Files{{"platform/CMakeLists.txt", "add_library(corvane_platform STATIC services.cpp)\n"
                                             "target_link_libraries(corvane_platform PUBLIC Qt5::Core PRIVATE Qt5::Gui)\n"}}
        << 1
        << "core/CMakeLists.txt links Qt5::Gui to corvane_core through corvane_platform" + noGui
               + "platform/CMakeLists.txt links Qt5::Gui to corvane_platform" + noGui;
    QTest::newRow("texts library of a folder with widgets")
        << Files{{"ui/CMakeLists.txt", "add_library(corvane_ui_base STATIC texts.cpp)\n"
                                       "target_link_libraries(corvane_ui_base PUBLIC corvane_core)\n"
                                       "add_library(corvane_ui STATIC window.cpp)\n"
                                       "target_link_libraries(corvane_ui PUBLIC corvane_ui_base corvane_notify Qt5::Widgets)\n"
                                       "target_link_libraries(corvane_ui_base PRIVATE Qt5::Svg)\n"}}
        << 1 << "ui/CMakeLists.txt links Qt5::Svg to corvane_ui_base" + noGui;
}

void LayersCheckTest::check()
{
    QFETCH(Files, changes);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Files files = cleanTree();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        files[it.key()] = it.value();
    QVERIFY(writeTree(dir.path(), files));

    // The check configures the tree (cmake --graphviz) before it reads the links.
    QProcess layers;
    layers.start(QStringLiteral("bash"), {m_script, dir.path()});
    QVERIFY(layers.waitForFinished(60000));
    QCOMPARE(layers.exitStatus(), QProcess::NormalExit);
    QCOMPARE(layers.readAllStandardOutput(), output);
    QCOMPARE(layers.exitCode(), exitCode);
}

QTEST_GUILESS_MAIN(LayersCheckTest)
#include "tst_layerscheck.moc"
