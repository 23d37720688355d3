// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one Qt suite, named by the first argument; the rest go to Qt Test.
#include <QApplication>

#include <cstdio>
#include <cstring>
#include <vector>

int RunQuestionSuite(int argc, char** argv);
int RunEditorsSuite(int argc, char** argv);
int RunMainThreadCallsSuite(int argc, char** argv);
int RunDesktopSuite(int argc, char** argv);
int RunMainWindowSuite(int argc, char** argv);
int RunAppEditSuite(int argc, char** argv);
int RunWindowMenusSuite(int argc, char** argv);
int RunWindowActionsSuite(int argc, char** argv);
int RunWindowPartsSuite(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: QtSuites Question|Editors|MainThreadCalls|Desktop|MainWindow|AppEdit|"
                             "WindowMenus|WindowActions|WindowParts [Qt Test options]\n");
        return 2;
    }
    std::vector<char*> rest{argv[0]};
    for (int i = 2; i < argc; ++i) rest.push_back(argv[i]);
    const int n = static_cast<int>(rest.size());
    const char* suite = argv[1];
    if (!std::strcmp(suite, "Question")) return RunQuestionSuite(n, rest.data());
    if (!std::strcmp(suite, "Editors")) return RunEditorsSuite(n, rest.data());
    if (!std::strcmp(suite, "MainThreadCalls")) return RunMainThreadCallsSuite(n, rest.data());
    if (!std::strcmp(suite, "Desktop")) return RunDesktopSuite(n, rest.data());
    if (!std::strcmp(suite, "MainWindow")) return RunMainWindowSuite(n, rest.data());
    if (!std::strcmp(suite, "AppEdit")) return RunAppEditSuite(n, rest.data());
    if (!std::strcmp(suite, "WindowMenus")) return RunWindowMenusSuite(n, rest.data());
    if (!std::strcmp(suite, "WindowActions")) return RunWindowActionsSuite(n, rest.data());
    if (!std::strcmp(suite, "WindowParts")) return RunWindowPartsSuite(n, rest.data());
    std::fprintf(stderr, "unknown suite %s\n", suite);
    return 2;
}
