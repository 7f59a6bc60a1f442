// tools/layers on small trees of its own: an include (in any spelling) or a library link
// (direct, through a library of no layer, or written in another folder's file) that points
// to a folder of the same or a higher layer fails the check, and so does Qt Gui reaching a
// library without widgets (linked itself, through Widgets or Svg, or through a lower
// library); a tree that only points down passes. With --includes, a file whose includes
// are out of order fails too, and tools/includes --fix puts them in order, leaving alone
// the includes that must stay where they are.
// The rules read the links from graphs written here as cmake --graphviz writes them; one
// tree with a link of each kind is configured for real, and its graph written here gives
// the same verdict as cmake's.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using Files = QMap<QString, QByteArray>;
// Lets a Files value be a test data column. The alias is needed here: written out, the comma in
// QMap<QString, QByteArray> would split the macro's argument in two. Links needs no such line, as
// Qt knows QStringList already.
Q_DECLARE_METATYPE(Files)

// The target graph's links, "from -> to", in the order cmake writes them.
using Links = QStringList;

// Each test builds a tree in a temporary folder from cleanTree() and some changes, runs a script
// on it as a separate process and compares what it prints. check() takes its rows from
// check_data() and hands the script a graph made by graphOf(); configured() runs one tree both
// with such a graph and without; fix() takes its rows from fix_data() and runs the include fixer,
// then its check. Nothing is shared between tests but the two script paths.
class LayersCheckTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void check_data();
    void check();
    void configured();
    void fix_data();
    void fix();

private:
    // On a timeout the result is empty and *exitCode keeps the value it had, so the caller must
    // set it first. A script that crashed gives -1.
    QString run(const QString &tree, const QStringList &options, int *exitCode);

    // Both set once in initTestCase(). The first script is started with bash, the second with
    // python3, so neither needs its execute bit here.
    QString m_script;
    QString m_includes;
};

namespace {

// A run of the scripts may take what the test function may (less a margin for the
// report): a CMake configure takes minutes on a loaded machine.
int runLimitMs()
{
    // An unset or non-numeric variable reads as 0 and gives the five minutes of the default, as
    // does any value up to 10000. A limit of 600000 ms leaves the script 595000, so the script's
    // own timeout is reported before the test function is ended.
    const int functionMs = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT");
    return functionMs > 10000 ? functionMs - 5000 : 300000;
}

// The keys are paths relative to root, and the folders above each file are made as needed. An
// empty text still makes a file, since writing 0 bytes of 0 succeeds. The first failure ends the
// loop and leaves the files written so far.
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
    // The empty .cpp files are needed because cmake refuses a library whose listed source is
    // missing. Headers that are only included, such as ui/texts.h and notify/mail.h, need not
    // exist, as configuring does not open them. corvane_resources is no target of this tree
    // either; cmake takes it as a plain library name. A case that changes a file replaces its
    // whole text, so it has to repeat the add_library line.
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

// The links cmake --graphviz gives for cleanTree(), Qt's own modules' among them.
Links cleanLinks()
{
    // Kept by hand in step with the target_link_libraries lines of cleanTree(): a link added there
    // belongs here too, or the canned graph and the configured one describe different trees. The
    // Qt lines matter as well, since Qt Widgets and Svg lead to Qt Gui only through them.
    return {
        "corvane_app -> corvane_resources", "Qt5::Svg -> Qt5::Core",
        "Qt5::Gui -> Qt5::Core",            "Qt5::Svg -> Qt5::Gui",
        "Qt5::Widgets -> Qt5::Core",        "Qt5::Widgets -> Qt5::Gui",
        "Qt5::Svg -> Qt5::Widgets",         "corvane_ui -> Qt5::Svg",
        "corvane_ui -> Qt5::Widgets",       "corvane_core -> Qt5::Core",
        "Qt5::Sql -> Qt5::Core",            "corvane_core -> Qt5::Sql",
        "corvane_platform -> Qt5::Core",    "corvane_core -> corvane_platform",
        "corvane_ui -> corvane_core",       "corvane_ui -> corvane_logs",
        "corvane_notify -> Qt5::Widgets",   "corvane_notify -> corvane_core",
        "corvane_ui -> corvane_notify",     "corvane_ui -> corvane_ui_base",
        "corvane_app -> corvane_ui",
    };
}

// A graph file as cmake --graphviz writes it: a node line for each target, then an edge
// line for each link, which names both ends after "//".
QByteArray graphOf(const Links &links)
{
    // Nodes are numbered in the order the links first name them. The first clean link makes
    // corvane_app node0 and corvane_resources node1, then writes the edge from "node0" to "node1"
    // with both names after the slashes. A later link from corvane_app uses node0 again and adds
    // no node line.
    QByteArray dot = "digraph \"layerstree\" {\nnode [\n  fontsize = \"12\"\n];\n";
    QStringList nodes;
    // Gives the number of a target and, on its first use, writes its node line. The position in
    // the list is the number, so names may only be appended.
    const auto node = [&](const QString &name) {
        int i = nodes.indexOf(name);
        if (i < 0) {
            i = nodes.size();
            nodes << name;
            dot += QStringLiteral("    \"node%1\" [ label = \"%2\", shape = octagon ];\n").arg(i).arg(name).toUtf8();
        }
        return i;
    };
    for (const QString &link : links) {
        // The separator must be written exactly so, with one space on each side; without it there
        // is no second end for at(1).
        const QStringList ends = link.split(QStringLiteral(" -> "));
        // Both ends are looked up before the edge is written, so an edge line comes after the node
        // lines it refers to.
        const int from = node(ends.at(0));
        const int to = node(ends.at(1));
        dot += QStringLiteral("    \"node%1\" -> \"node%2\"  // %3\n").arg(from).arg(to).arg(link).toUtf8();
    }
    return dot + "}\n";
}

} // namespace

void LayersCheckTest::initTestCase()
{
    // With the variable unset the path becomes /tools/layers, and the check below fails with that
    // path as its message. A failure here keeps the other tests from running.
    m_script = qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/tools/layers");
    QVERIFY2(QFile::exists(m_script), qPrintable(m_script));
    m_includes = qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/tools/includes");
    QVERIFY2(QFile::exists(m_includes), qPrintable(m_includes));
}

// tools/layers with the options on the tree: its output, and its exit code in *exitCode.
QString LayersCheckTest::run(const QString &tree, const QStringList &options, int *exitCode)
{
    QProcess layers;
    // The options go before the tree, which is the last argument.
    layers.start(QStringLiteral("bash"), QStringList{m_script} + options + QStringList{tree});
    // False also when bash could not be started. A script still running is killed when the process
    // object goes out of scope.
    if (!layers.waitForFinished(runLimitMs())) {
        qWarning("tools/layers did not end: %s", layers.readAllStandardError().constData());
        return QString();
    }
    *exitCode = layers.exitStatus() == QProcess::NormalExit ? layers.exitCode() : -1;
    // Only standard output is returned, so what a script that ended says on standard error has no
    // part in the compare.
    return QString::fromUtf8(layers.readAllStandardOutput());
}

void LayersCheckTest::check_data()
{
    // The files the case changes, and the links those changes add to the graph.
    QTest::addColumn<Files>("changes");
    // Only links to add: check() puts them after cleanLinks() and takes none away.
    QTest::addColumn<Links>("links");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");

    // The endings shared by the rows below. The output is compared whole, so a row lists every
    // line the script prints, in its order, and a failing tree must not print this line of
    // success.
    const QByteArray passed = "layers: every include and link points down\n";
    const QByteArray higher = ": a folder of the same or a higher layer\n";
    const QByteArray noGui = ": a library without Qt Gui\n";
    QTest::newRow("points down") << Files() << Links() << QStringList() << 0 << passed;

    // Includes.
    QTest::newRow("upward include")
        << Files{{"core/records.cpp", "#include \"core/records.h\"\n#include \"app/monitor.h\"\n"}}
        << Links() << QStringList() << 1 << "core/records.cpp includes app/" + higher;
    // The clean tree has <platform/services.h> in this same file and passes, so the brackets
    // neither hide an include nor condemn it; the direction decides.
    QTest::newRow("upward include in angle brackets")
        << Files{{"core/records.cpp", "#include \"core/records.h\"\n#include <ui/texts.h>\n"}}
        << Links() << QStringList() << 1 << "core/records.cpp includes ui/" + higher;
    // The path is resolved from the including file's folder: ../notify/ seen from core/ is
    // notify/. The spaces after the # are legal and must not hide the include.
    QTest::newRow("upward include by ../")
        << Files{{"core/records.cpp", "#include \"core/records.h\"\n#  include \"../notify/mail.h\"\n"}}
        << Links() << QStringList() << 1 << "core/records.cpp includes notify/" + higher;
    // notify and logs share a layer, and an include has to point strictly lower, so neither may
    // include the other.
    QTest::newRow("include beside by ../")
        << Files{{"notify/mail.cpp", "#include \"../logs/page.h\"\n"}}
        << Links() << QStringList() << 1 << "notify/mail.cpp includes logs/" + higher;

    // Links.
    QTest::newRow("upward link over two lines")
        << Files{{"core/CMakeLists.txt", "add_library(corvane_core STATIC records.cpp)\n"
                                         "target_link_libraries(corvane_core PUBLIC Qt5::Core\n"
                                         "    corvane_ui_base)\n"}}
        << Links{"corvane_core -> corvane_ui_base"}
        << QStringList() << 1 << "core/CMakeLists.txt links corvane_ui_base of ui/" + higher;
    // The same rule as for the include beside: an equal layer is refused, not only a higher one.
    QTest::newRow("link beside, in the same layer")
        << Files{{"notify/CMakeLists.txt", "add_library(corvane_notify STATIC mail.cpp)\n"
                                           "target_link_libraries(corvane_notify PUBLIC corvane_core corvane_logs)\n"}}
        << Links{"corvane_notify -> corvane_logs"}
        << QStringList() << 1 << "notify/CMakeLists.txt links corvane_logs of logs/" + higher;
    // third/ has no layer, so the link to the shim is no fault in itself. It is followed to
    // corvane_logs, and the report names core, where the chain starts, with the shim as the way.
    // The shim's link being PRIVATE does not hide it.
    QTest::newRow("upward link through a library of no layer")
        << Files{{"core/CMakeLists.txt", "add_library(corvane_core STATIC records.cpp)\n"
                                         "target_link_libraries(corvane_core PUBLIC Qt5::Core corvane_shim)\n"},
                 {"third/CMakeLists.txt", "add_library(corvane_shim STATIC shim.cpp)\n"
                                          "target_link_libraries(corvane_shim PRIVATE corvane_logs)\n"},
                 {"third/shim.cpp", ""}}
        << Links{"corvane_core -> corvane_shim", "corvane_shim -> corvane_logs"}
        << QStringList() << 1 << "core/CMakeLists.txt links corvane_logs of logs/ through corvane_shim" + higher;
    // The command stands in logs/CMakeLists.txt, but the report names core/CMakeLists.txt: what
    // counts is the folder of the library that links, not the file the link is written in.
    QTest::newRow("upward link written in the higher folder")
        << Files{{"logs/CMakeLists.txt", "add_library(corvane_logs STATIC page.cpp)\n"
                                         "target_link_libraries(corvane_core PRIVATE corvane_logs)\n"}}
        << Links{"corvane_core -> corvane_logs"}
        << QStringList() << 1 << "core/CMakeLists.txt links corvane_logs of logs/" + higher;

    // Qt Gui in a library without widgets.
    QTest::newRow("widgets in core")
        << Files{{"core/CMakeLists.txt", "add_library(corvane_core STATIC records.cpp)\n"
                                         "target_link_libraries(corvane_core PUBLIC Qt5::Core Qt5::Gui)\n"}}
        << Links{"corvane_core -> Qt5::Gui"}
        << QStringList() << 1 << "core/CMakeLists.txt links Qt5::Gui to corvane_core" + noGui;
    // The report names Qt5::Widgets, the module the library links, although the fault is the Qt
    // Gui behind it. The graph supplies that step with its link from Qt5::Widgets to Qt5::Gui.
    QTest::newRow("Qt Widgets in core")
        << Files{{"core/CMakeLists.txt", "add_library(corvane_core STATIC records.cpp)\n"
                                         "target_link_libraries(corvane_core PRIVATE Qt5::Widgets)\n"}}
        << Links{"corvane_core -> Qt5::Widgets"}
        << QStringList() << 1 << "core/CMakeLists.txt links Qt5::Widgets to corvane_core" + noGui;
    QTest::newRow("Qt Svg in core")
        << Files{{"core/CMakeLists.txt", "add_library(corvane_core STATIC records.cpp)\n"
                                         "target_link_libraries(corvane_core PUBLIC corvane_platform Qt5::Svg)\n"}}
        << Links{"corvane_core -> Qt5::Svg"}
        << QStringList() << 1 << "core/CMakeLists.txt links Qt5::Svg to corvane_core" + noGui;
    // One link gives two lines: platform for its own and core for reaching it through platform,
    // PRIVATE or not. notify and ui also stand on these two but get no line, as they may have
    // widgets.
    QTest::newRow("Qt Gui through a lower library")
        << Files{{"platform/CMakeLists.txt", "add_library(corvane_platform STATIC services.cpp)\n"
                                             "target_link_libraries(corvane_platform PUBLIC Qt5::Core PRIVATE Qt5::Gui)\n"}}
        << Links{"corvane_platform -> Qt5::Gui"} << QStringList() << 1
        << "core/CMakeLists.txt links Qt5::Gui to corvane_core through corvane_platform" + noGui
               + "platform/CMakeLists.txt links Qt5::Gui to corvane_platform" + noGui;
    // The rule goes by library and not by folder: corvane_ui may link Qt5::Widgets, while
    // corvane_ui_base beside it may not reach Qt Gui. The link at fault is in a second command for
    // the same library, after the one for corvane_ui.
    QTest::newRow("texts library of a folder with widgets")
        << Files{{"ui/CMakeLists.txt", "add_library(corvane_ui_base STATIC texts.cpp)\n"
                                       "target_link_libraries(corvane_ui_base PUBLIC corvane_core)\n"
                                       "add_library(corvane_ui STATIC window.cpp)\n"
                                       "target_link_libraries(corvane_ui PUBLIC corvane_ui_base corvane_notify Qt5::Widgets)\n"
                                       "target_link_libraries(corvane_ui_base PRIVATE Qt5::Svg)\n"}}
        << Links{"corvane_ui_base -> corvane_core", "corvane_ui_base -> Qt5::Svg"}
        << QStringList() << 1 << "ui/CMakeLists.txt links Qt5::Svg to corvane_ui_base" + noGui;

    // Include order, with --includes, on the clean tree with its includes put in order
    // (its ../ include, which the layers accept, named from the root).
    const QStringList order{QStringLiteral("--includes")};
    // With the option a good tree prints both lines of success. A tree whose links are good but
    // whose includes are not prints neither, only its faults.
    const QByteArray ordered = passed + "layers: every file includes in order\n";
    // Puts three files in order first, then lays the case's files over them, so a row reports its
    // own fault alone. In the clean tree ui/window.cpp has ui/texts.h before notify/mail.h, which
    // is unsorted, and notify/mail.cpp uses ../.
    const auto inOrder = [](const Files &changes) {
        Files files{{"core/records.cpp", "#include \"core/records.h\"\n"},
                    {"notify/mail.cpp", "#include \"core/records.h\"\n"},
                    {"ui/window.cpp", "#include \"notify/mail.h\"\n#include \"ui/texts.h\"\n"}};
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            files[it.key()] = it.value();
        return files;
    };
    // For the rows that change core/records.cpp alone.
    const auto records = [&](const QByteArray &text) { return inOrder({{"core/records.cpp", text}}); };
    // The groups in their order: own header, standard and system, Qt, ours, generated, with one
    // blank line between them. The includes after those stand outside the order: the one under
    // #ifdef, the one with a comment of its own above it and the .moc after code. A system header
    // there, after the generated one, is no fault.
    QTest::newRow("includes in order")
        << records("#include \"core/records.h\"\n\n#include <cstring>\n#include <vector>\n\n"
                   "#include <QString>\n#include <QTimer>\n\n#include \"platform/clock.h\"\n"
                   "#include \"platform/services.h\"\n\n#include \"ui_records.h\"\n\n"
                   "#ifdef Q_OS_LINUX\n#include <unistd.h>\n#endif\n"
                   "// X11 after Qt.\n#include <X11/Xlib.h>\n\nint x;\n#include \"records.moc\"\n")
        << Links() << order << 0 << ordered;
    // Qt before the own header would fail with the option; without it only the layers are judged.
    QTest::newRow("includes unchecked without the option")
        << records("#include <QString>\n#include \"core/records.h\"\n") << Links() << QStringList() << 0 << passed;
    // Two rules break at once and each has its line: the own header must be the first include, and
    // its group comes before Qt's.
    QTest::newRow("own header not first")
        << records("#include <QString>\n\n#include \"core/records.h\"\n") << Links() << order << 1
        << QByteArray("core/records.cpp: core/records.h is not the first include\n"
           "core/records.cpp:1: own header include \"core/records.h\" after Qt ones\n");
    QTest::newRow("Qt before the standard headers")
        << records("#include \"core/records.h\"\n\n#include <QString>\n\n#include <vector>\n") << Links() << order << 1
        << QByteArray("core/records.cpp:1: standard and system include <vector> after Qt ones\n");
    // The number after the file is where the run of includes begins, not where the misplaced one
    // stands: here QString is on the file's fifth line and the report says 1.
    QTest::newRow("ours before Qt")
        << records("#include \"core/records.h\"\n\n#include \"platform/services.h\"\n\n#include <QString>\n")
        << Links() << order << 1 << QByteArray("core/records.cpp:1: Qt include <QString> after ours ones\n");
    QTest::newRow("generated before ours")
        << records("#include \"core/records.h\"\n\n#include \"ui_records.h\"\n\n#include \"platform/services.h\"\n")
        << Links() << order << 1
        << QByteArray("core/records.cpp:1: ours include \"platform/services.h\" after generated ones\n");
    QTest::newRow("groups without a blank line")
        << records("#include \"core/records.h\"\n\n#include <QString>\n#include \"platform/services.h\"\n")
        << Links() << order << 1
        << QByteArray("core/records.cpp:1: no blank line between the Qt and ours groups, before platform/services.h\n");
    QTest::newRow("blank line inside a group")
        << records("#include \"core/records.h\"\n\n#include <QString>\n\n#include <QTimer>\n") << Links() << order << 1
        << QByteArray("core/records.cpp:1: a blank line inside the Qt group, before QTimer\n");
    QTest::newRow("two blank lines")
        << records("#include \"core/records.h\"\n\n\n#include <QString>\n") << Links() << order << 1
        << QByteArray("core/records.cpp:1: two blank lines between includes\n");
    // Sorting goes by the whole path, so core/ comes before platform/.
    QTest::newRow("group not sorted")
        << records("#include \"core/records.h\"\n\n#include \"platform/services.h\"\n#include \"core/time.h\"\n")
        << Links() << order << 1
        << QByteArray("core/records.cpp:1: ours not sorted: core/time.h after platform/services.h\n");
    QTest::newRow("in a header")
        << inOrder({{"core/records.h", "#pragma once\n\n#include <QString>\n\n#include <memory>\n"}})
        << Links() << order << 1
        << QByteArray("core/records.h:3: standard and system include <memory> after Qt ones\n");
    // Accepted as a link between layers, since core is below notify, but refused as a spelling.
    QTest::newRow("ours by ../, pointing down")
        << inOrder({{"notify/mail.cpp", "#include \"../core/records.h\"\n"}})
        << Links() << order << 1 << QByteArray("notify/mail.cpp:1: ../core/records.h: names a header by ../\n");
    // The clean tree has core/records.h beside this file, so the bare name means a header of ours.
    // Only the spelling is reported, not a missing own header.
    QTest::newRow("ours not from the root")
        << records("#include \"records.h\"\n") << Links() << order << 1
        << QByteArray("core/records.cpp:1: records.h: names a header of ours not from the repository root\n");
    // The clean tree has no platform/services.h, so the case adds an empty one. A fault of
    // spelling is numbered by the include itself, here the third line, unlike the faults of order
    // above.
    QTest::newRow("ours in angle brackets")
        << inOrder({{"core/records.cpp", "#include \"core/records.h\"\n\n#include <platform/services.h>\n"},
                    {"platform/services.h", ""}})
        << Links() << order << 1
        << QByteArray("core/records.cpp:3: platform/services.h: names a header of ours in angle brackets\n");
}

void LayersCheckTest::check()
{
    QFETCH(Files, changes);
    QFETCH(Links, links);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A changed file takes the place of the clean one with the same path; a new path is added.
    Files files = cleanTree();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        files[it.key()] = it.value();
    // The tree gets a folder of its own with the graph file beside it, so the script sees no file
    // that the case did not name.
    QVERIFY(writeTree(dir.filePath(QStringLiteral("tree")), files));
    QVERIFY(writeTree(dir.path(), {{"links.dot", graphOf(cleanLinks() + links)}}));

    // Stays -1 if the script times out; the output is then empty and the first compare fails.
    int code = -1;
    const QString out = run(dir.filePath(QStringLiteral("tree")),
                            options + QStringList{QStringLiteral("--graph"), dir.filePath(QStringLiteral("links.dot"))},
                            &code);
    // The output before the exit code: when both are wrong, the text tells more.
    QCOMPARE(out.toUtf8(), output);
    QCOMPARE(code, exitCode);
}

// One tree configured for real, with an upward link over two lines through a library of
// no layer, one written in the higher folder's file, and Svg linked privately to the
// lowest library: the check finds each in cmake's graph, and the graph written here for
// the same tree gives the same verdict.
void LayersCheckTest::configured()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Files files = cleanTree();
    // A static library's private link still shows in the graph, so platform and, through it, core
    // are both to be reported.
    files["platform/CMakeLists.txt"] = "add_library(corvane_platform STATIC services.cpp)\n"
                                       "target_link_libraries(corvane_platform PUBLIC Qt5::Core PRIVATE Qt5::Svg)\n";
    files["core/CMakeLists.txt"] = "add_library(corvane_core STATIC records.h records.cpp)\n"
                                   "target_link_libraries(corvane_core PUBLIC corvane_platform Qt5::Core Qt5::Sql\n"
                                   "    corvane_shim)\n";
    files["third/CMakeLists.txt"] = "add_library(corvane_shim STATIC shim.cpp)\n"
                                    "target_link_libraries(corvane_shim PRIVATE corvane_logs)\n";
    files["third/shim.cpp"] = "";
    // Added to the clean text, not put in its place. cmake allows a link for a library made in
    // another folder only under policy CMP0079, new in 3.13, so the minimum of 3.16 in the root
    // file is needed here.
    files["ui/CMakeLists.txt"] += "target_link_libraries(corvane_logs PRIVATE corvane_ui_base)\n";
    const QString tree = dir.filePath(QStringLiteral("tree"));
    QVERIFY(writeTree(tree, files));
    // The four links that the changed files add, one for one. Whoever changes a link above must
    // change it here too, or the two verdicts differ.
    const Links links{"corvane_platform -> Qt5::Svg", "corvane_core -> corvane_shim", "corvane_shim -> corvane_logs",
                      "corvane_logs -> corvane_ui_base"};
    QVERIFY(writeTree(dir.path(), {{"links.dot", graphOf(cleanLinks() + links)}}));

    // Compared sorted: the check sorts its lines in the locale's order.
    QStringList expected{
        "core/CMakeLists.txt links Qt5::Svg to corvane_core through corvane_platform: a library without Qt Gui",
        "core/CMakeLists.txt links corvane_logs of logs/ through corvane_shim: a folder of the same or a higher layer",
        "logs/CMakeLists.txt links corvane_ui_base of ui/: a folder of the same or a higher layer",
        "platform/CMakeLists.txt links Qt5::Svg to corvane_platform: a library without Qt Gui",
    };
    int code = -1;
    // With no --graph the script configures the tree and reads cmake's own graph, which is why a
    // run may take minutes. Empty parts are dropped, or the newline at the end would add an empty
    // line to the list.
    QStringList configured = run(tree, {}, &code).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(code, 1);
    QStringList canned = run(tree, {QStringLiteral("--graph"), dir.filePath(QStringLiteral("links.dot"))}, &code)
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(code, 1);
    // All three by the same rule, whatever the locale: capitals sort before small letters, so
    // core's line with Qt5::Svg comes before its line with corvane_logs. No line names
    // corvane_ui_base for core, though core reaches it past corvane_logs: links are followed
    // through a library of no layer, not through one that has its own.
    expected.sort();
    configured.sort();
    canned.sort();
    QCOMPARE(configured, expected);
    QCOMPARE(canned, expected);
}

// The fixer on one file of a tree: what it writes, and that the check then passes.
void LayersCheckTest::fix_data()
{
    // The file is a path in the tree; the other two are its whole text, compared byte for byte.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // The own header moves from fourth place to first, the others are grouped and sorted, and the
    // double blank line goes. The comment after core/clock.h moves along with its include, and the
    // code below the includes stays as it is.
    QTest::newRow("groups and order")
        << "core/records.cpp"
        << QByteArray("#include \"ui_records.h\"\n#include \"platform/services.h\"\n#include <QTimer>\n"
                      "#include \"core/records.h\"\n\n\n#include <vector>\n#include <QString>\n"
                      "#include \"core/clock.h\" // the tick\n#include <cstring>\n\nint x;\n")
        << QByteArray("#include \"core/records.h\"\n\n#include <cstring>\n#include <vector>\n\n"
                      "#include <QString>\n#include <QTimer>\n\n#include \"core/clock.h\" // the tick\n"
                      "#include \"platform/services.h\"\n\n#include \"ui_records.h\"\n\nint x;\n");
    // The same text before and after. unistd.h stays ahead of fcntl.h although that is unsorted,
    // because moving lines under #ifdef could change what is compiled; likewise the include after
    // the #define, which may depend on the macro, and the one its comment speaks of.
    QTest::newRow("includes that stay where they are")
        << "core/records.cpp"
        << QByteArray("#include \"core/records.h\"\n\n#include <QTimer>\n\n#ifdef Q_OS_LINUX\n"
                      "#include <unistd.h>\n#include <fcntl.h>\n#endif\n#define LEGACY 1\n"
                      "#include \"platform/services.h\"\n// X11 after Qt.\n#include <X11/Xlib.h>\n\n"
                      "int x;\n#include \"records.moc\"\n")
        << QByteArray("#include \"core/records.h\"\n\n#include <QTimer>\n\n#ifdef Q_OS_LINUX\n"
                      "#include <unistd.h>\n#include <fcntl.h>\n#endif\n#define LEGACY 1\n"
                      "#include \"platform/services.h\"\n// X11 after Qt.\n#include <X11/Xlib.h>\n\n"
                      "int x;\n#include \"records.moc\"\n");
    QTest::newRow("a header")
        << "core/records.h"
        << QByteArray("#pragma once\n\n#include \"platform/services.h\"\n#include <memory>\n#include <QString>\n")
        << QByteArray("#pragma once\n\n#include <memory>\n\n#include <QString>\n\n#include \"platform/services.h\"\n");
    // The path is worked out from the file's folder: notify/../core/records.h becomes
    // core/records.h, named from the root.
    QTest::newRow("by ../")
        << "notify/mail.cpp" << QByteArray("#include \"../core/records.h\"\n")
        << QByteArray("#include \"core/records.h\"\n");
    // The name is completed before the order is settled: as core/records.h it is the file's own
    // header and goes above Qt.
    QTest::newRow("bare own header")
        << "core/records.cpp" << QByteArray("#include <QString>\n#include \"records.h\"\n")
        << QByteArray("#include \"core/records.h\"\n\n#include <QString>\n");
    // Changing the brackets to quotes also puts the header in our group, so it moves below Qt.
    QTest::newRow("ours in angle brackets")
        << "ui/window.cpp" << QByteArray("#include <core/records.h>\n#include <QString>\n")
        << QByteArray("#include <QString>\n\n#include \"core/records.h\"\n");
}

void LayersCheckTest::fix()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Files files = cleanTree();
    files[file] = before;
    QVERIFY(writeTree(dir.path(), files));

    QProcess includes;
    // Only this one file is named, so the includes that the clean tree has out of order elsewhere
    // do not count, neither here nor in the check below.
    includes.start(QStringLiteral("python3"), {m_includes, QStringLiteral("--fix"), QStringLiteral("--tree"),
                                              dir.path(), file});
    QVERIFY2(includes.waitForFinished(runLimitMs()),
             qPrintable("tools/includes did not end: " + QString::fromLocal8Bit(includes.readAllStandardError())));
    // Rewriting a file is a success for the fixer, not a fault to report by its exit code.
    QCOMPARE(includes.exitCode(), 0);
    QFile fixed(dir.filePath(file));
    QVERIFY(fixed.open(QIODevice::ReadOnly));
    QCOMPARE(fixed.readAll(), after);

    // The process object may be started again because the first run has ended. The check reads the
    // file the fixer wrote, so the two modes must agree on what is in order.
    includes.start(QStringLiteral("python3"), {m_includes, QStringLiteral("--check"), QStringLiteral("--tree"),
                                              dir.path(), file});
    QVERIFY2(includes.waitForFinished(runLimitMs()),
             qPrintable("tools/includes did not end: " + QString::fromLocal8Bit(includes.readAllStandardError())));
    QCOMPARE(includes.readAllStandardOutput(), QByteArray("includes: every file in order\n"));
    QCOMPARE(includes.exitCode(), 0);
}

// No widgets are used, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(LayersCheckTest)
#include "tst_layerscheck.moc"
