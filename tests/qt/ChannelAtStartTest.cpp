// SPDX-License-Identifier: GPL-3.0-or-later
// The Pramik2 program, started for real on the offscreen platform, joins the
// channel of the running instances at start-up: a message broadcast in its
// runtime folder reaches it as well as the sender. Without that, a word one
// program adds to a user dictionary would never reach the others.
//   ChannelAtStartTest PRAMIK2 SHARE_FOLDER WORK_FOLDER
#include "platform/InstanceMessages.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    namespace fs = std::filesystem;
    const fs::path work = argv[3];
    fs::remove_all(work);
    for (const char* folder : {"run", "config", "data"}) fs::create_directories(work / folder);
    fs::permissions(work / "run", fs::perms::owner_all);
    std::vector<std::string> variables = {
        "QT_QPA_PLATFORM=offscreen", "PRAMIK2_RUNTIME_DIR=" + (work / "run").string(),
        "PRAMIK2_CONFIG_DIR=" + (work / "config").string(), "PRAMIK2_DATA_DIR=" + (work / "data").string(),
        "PRAMIK2_PROGRAM_DIR=" + std::string(argv[2]) + "/"};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("PRAMIK2_", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0) variables.push_back(v);
    }
    std::vector<char*> env;
    for (std::string& v : variables) env.push_back(v.data());
    env.push_back(nullptr);
    char* program[] = {argv[1], nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, program, env.data()) != 0) {
        std::cerr << "cannot start " << argv[1] << "\n";
        return 1;
    }
    std::string error;
    auto channel = pramik2::OpenSocketInstanceMessages((work / "run").string(), error);
    int reached = 0;
    for (int k = 0; channel && k < 600 && reached < 2; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            std::cerr << "Pramik2 ended at start-up\n";
            return 1;
        }
        reached = channel->Broadcast("TransDodajDoSU", pramik2::MakeWParam(14, 99), 0);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    if (!channel) {
        std::cerr << "no channel for the test: " << error << "\n";
        return 1;
    }
    // The sender and Pramik2.
    if (reached != 2) {
        std::cerr << "the broadcast reached " << reached << " instances, not the sender and Pramik2\n";
        return 1;
    }
    std::cout << "Pramik2 joined the instance channel\n";
    return 0;
}
