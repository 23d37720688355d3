// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtDesktop.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QMimeData>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <chrono>

#include "platform/ErrorReport.h"
#include "platform/qt/QtEditors.h"

namespace pramik2 {

bool RunDesktopHelper(const QString& program, const QStringList& arguments, int waitMs) {
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted(5000)) {
        delete process;
        return false;
    }
    QEventLoop loop;
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    if (process->state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        // The program it started runs in its place: it goes on alone.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool ok = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    process->deleteLater();
    return ok;
}

std::function<std::optional<QString>(const QString&)>& DesktopDefaultHandlerQuery() {
    static std::function<std::optional<QString>(const QString&)> query =
        [](const QString& mimeType) -> std::optional<QString> {
        const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (xdgMime.isEmpty()) return std::nullopt;
        QProcess process;
        process.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
        if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    return query;
}

std::function<bool()>& SystemTrayAvailable() {
    static std::function<bool()> available = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    return available;
}

TDesktopHandler DesktopHandlerFor(const QString& mimeType) {
    const std::optional<QString> handler =
        DesktopDefaultHandlerQuery() ? DesktopDefaultHandlerQuery()(mimeType) : std::nullopt;
    if (!handler) return TDesktopHandler::Unknown;
    return handler->isEmpty() ? TDesktopHandler::No : TDesktopHandler::Yes;
}

bool QtShellService::Open(std::string_view target, std::string_view workingFolder) {
    const QString t = QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size()));
    if (t.isEmpty()) return false;
    const QString folder =
        workingFolder.empty()
            ? QDir::currentPath()
            : QString::fromUtf8(workingFolder.data(), static_cast<qsizetype>(workingFolder.size()));
    const QUrl url = QUrl::fromUserInput(t, folder, QUrl::AssumeLocalFile);
    if (!url.isValid()) return false;
    const bool mail = url.scheme() == QLatin1String("mailto");
    const QString helper =
        QStandardPaths::findExecutable(mail ? QStringLiteral("xdg-email") : QStringLiteral("xdg-open"));
    if (helper.isEmpty()) return QDesktopServices::openUrl(url);
    return RunDesktopHelper(helper,
                            {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
}

bool QtClipboardService::Clear() {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return false;
    c->clear();
    return true;
}

bool QtClipboardService::ReadText(std::u16string& text) {
    const QClipboard* c = QGuiApplication::clipboard();
    const QMimeData* data = c ? c->mimeData() : nullptr;
    if (!data || !data->hasText()) return false;
    text = FromQString(data->text());
    return true;
}

std::vector<int> QtFontService::FaceCharsets(std::string_view face) {
    const QString family = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    std::vector<int> sets;
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return sets;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    // Latin covers the Western and the Central European sets alike.
    if (systems.contains(QFontDatabase::Latin)) sets.insert(sets.end(), {0, 238});
    if (systems.contains(QFontDatabase::Cyrillic)) sets.push_back(204);
    if (systems.contains(QFontDatabase::Greek)) sets.push_back(161);
    if (systems.contains(QFontDatabase::Symbol)) sets.push_back(2);
    return sets;
}

bool QtWindowService::LoadApplicationIcon(std::string_view resourceName) {
    const QIcon icon(QString::fromUtf8(":/icons/") +
                     QString::fromUtf8(resourceName.data(), static_cast<qsizetype>(resourceName.size())));
    if (icon.isNull() || icon.availableSizes().isEmpty()) return false;
    QGuiApplication::setWindowIcon(icon);
    return true;
}

void QtWindowService::ProcessMessages() {
    QCoreApplication::processEvents();
}

std::uint64_t QtWindowService::TickCount() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void QtWindowService::Idle() {
    QThread::msleep(1);
}

void InstallQtDesktop() {
    // Stress marks over the right vowel in every widget (see QtEditors.cpp).
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QGuiApplication::setFont(font);
    DesktopServices s;
    s.shell = std::make_unique<QtShellService>();
    s.clipboard = std::make_unique<QtClipboardService>();
    s.fonts = std::make_unique<QtFontService>();
    s.windows = std::make_unique<QtWindowService>();
    InstallDesktop(std::move(s));
}

QtTimer::QtTimer() : timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (handler_) handler_();
    });
}

QtTimer::~QtTimer() = default;

void QtTimer::SetHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
}

void QtTimer::Start(int intervalMs) {
    timer_->start(std::max(intervalMs, 0));
}

void QtTimer::Stop() {
    timer_->stop();
}

bool QtTimer::Active() const {
    return timer_->isActive();
}

int QtTimer::Interval() const {
    return timer_->interval();
}

InstanceMessageWatcher::InstanceMessageWatcher(InstanceMessages& messages, InstanceMessageHandler handler)
    : messages_(messages), handler_(std::move(handler)) {
    const int fd = messages_.NotifyDescriptor();
    if (fd < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        try {
            messages_.Dispatch(handler_);
        } catch (...) {
            // A handler's failure must not end the event loop; the messages not
            // yet handed over stay queued for the next round.
            ReportCaught("Handling a message from another instance");
        }
    });
}

InstanceMessageWatcher::~InstanceMessageWatcher() = default;

bool LoadQtPolishTranslations(QCoreApplication& app) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    translator.release()->setParent(&app); // the application owns it from here
    return true;
}

} // namespace pramik2
