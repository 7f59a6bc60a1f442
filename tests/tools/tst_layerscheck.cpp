// tools/layers on small trees of its own: an include or a library link that points to a
// folder of the same or a higher layer fails the check, and so does Qt Gui or Widgets
// linked by a folder without widgets; a tree that only points down passes.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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

using Files = QMap<QString, QByteArray>;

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

// Four folders that point down only: app over ui over notify over core.
Files cleanTree()
{
    return {
        {"core/CMakeLists.txt", "add_library(corvane_core STATIC records.h records.cpp)\n"
                                "target_link_libraries(corvane_core PUBLIC Qt5::Core Qt5::Sql)\n"},
        {"core/records.cpp", "#include \"core/records.h\"\n"},
        {"notify/CMakeLists.txt", "add_library(corvane_notify STATIC mail.cpp)\n"
                                  "target_link_libraries(corvane_notify PUBLIC corvane_core Qt5::Widgets)\n"},
        {"notify/mail.cpp", "#include \"core/records.h\"\n"},
        {"logs/CMakeLists.txt", "add_library(corvane_logs STATIC page.cpp)\n"},
        {"ui/CMakeLists.txt", "add_library(corvane_ui_base STATIC texts.cpp)\n"
                              "add_library(corvane_ui STATIC window.cpp)\n"
                              "target_link_libraries(corvane_ui PUBLIC\n"
                              "    corvane_ui_base\n"
                              "    corvane_core corvane_notify corvane_logs Qt5::Widgets)\n"},
        {"ui/window.cpp", "#include \"ui/texts.h\"\n#include \"notify/mail.h\"\n"},
        {"app/CMakeLists.txt", "add_library(corvane_app STATIC monitor.cpp)\n"
                               "target_link_libraries(corvane_app PUBLIC corvane_ui corvane_resources)\n"},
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
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");

    const QByteArray passed = "layers: every include and link points down\n";
    QTest::newRow("points down") << QString() << QByteArray() << 0 << passed;
    QTest::newRow("upward link over two lines")
        << "core/CMakeLists.txt"
        << QByteArray("add_library(corvane_core STATIC records.cpp)\n"
                      "target_link_libraries(corvane_core PUBLIC Qt5::Core\n"
                      "    corvane_ui_base)\n")
        << 1 << QByteArray("core/CMakeLists.txt links corvane_ui_base of ui/: a folder of the same or a higher layer\n");
    QTest::newRow("link beside, in the same layer")
        << "notify/CMakeLists.txt"
        << QByteArray("add_library(corvane_notify STATIC mail.cpp)\n"
                      "target_link_libraries(corvane_notify PUBLIC corvane_core corvane_logs)\n")
        << 1 << QByteArray("notify/CMakeLists.txt links corvane_logs of logs/: a folder of the same or a higher layer\n");
    QTest::newRow("upward include")
        << "core/records.cpp" << QByteArray("#include \"core/records.h\"\n#include \"app/monitor.h\"\n")
        << 1 << QByteArray("core/records.cpp includes app/: a folder of the same or a higher layer\n");
    QTest::newRow("widgets in core")
        << "core/CMakeLists.txt"
        << QByteArray("add_library(corvane_core STATIC records.cpp)\n"
                      "target_link_libraries(corvane_core PUBLIC Qt5::Core Qt5::Gui)\n")
        << 1 << QByteArray("core/CMakeLists.txt links Qt5::Gui: a folder without widgets\n");
}

void LayersCheckTest::check()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Files files = cleanTree();
    if (!file.isEmpty())
        files[file] = text;
    QVERIFY(writeTree(dir.path(), files));

    QProcess layers;
    layers.start(QStringLiteral("bash"), {m_script, dir.path()});
    QVERIFY(layers.waitForFinished(30000));
    QCOMPARE(layers.exitStatus(), QProcess::NormalExit);
    QCOMPARE(layers.readAllStandardOutput(), output);
    QCOMPARE(layers.exitCode(), exitCode);
}

QTEST_GUILESS_MAIN(LayersCheckTest)
#include "tst_layerscheck.moc"
