#include "core/Program.h"

#include "core/LogFile.h"
#include "platform/AppError.h"

Program::Program() = default;
Program::~Program() = default;

void Program::nameFiles(const SystemInfo &system, FileNaming::CaptionSink setCaption)
{
    m_naming = std::make_unique<FileNaming>(system, std::move(setCaption));
}

UserSettings Program::readUserSettings()
{
    UserSettings s = loadUserSettings(*m_naming, &m_unreadableIni);
    m_getEnd = s.getEnd;
    return s;
}

void Program::openLog(const Clock &clock, std::function<void(const QString &)> onFailure)
{
    m_log = std::make_unique<LogFile>(m_naming->logPath(), clock, std::move(onFailure));
}

void Program::readSettings()
{
    // The pre-launch page defaults to the configured web root.
    m_exe = readExeSettings(m_naming->base());
    m_host = loadHostSettings(*m_naming, m_exe.webRoot, &m_unreadableIni);
}

qint64 Program::openListStore()
{
    m_store = std::make_unique<ListStore>(*m_naming);
    return m_store->bytesToLoad();
}

QList<FileLoadFailure> Program::loadLists()
{
    QList<FileLoadFailure> failures = m_unreadableIni.failures();
    failures += m_store->load(m_lists);
    return failures;
}

void Program::OutLogFile(const QString &message)
{
    if (m_log)
        m_log->OutLogFile(message);
}

void Program::save(const UserSettings &user, const QStringList &searchHistory)
{
    // After the shut-down has freed the lists a save would only empty the user's files.
    if (m_listsFreed)
        return;
    // So would one after a start-up that failed before the files were read; say so rather than
    // seem to have saved.
    if (!m_store)
        throw AppError(QStringLiteral("起動時にファイルを読み込めなかったため、保存できません"));
    OutLogFile(QStringLiteral("BackupData"));
    saveUserSettings(*m_naming, user, &m_unreadableIni);
    saveHostSettings(*m_naming, m_host, &m_unreadableIni);
    m_lists.Search = searchHistory;
    m_store->save(m_lists);
}

void Program::freeLists()
{
    m_listsFreed = true;
}

void Program::ClearListEL()
{
    m_lists.ListEL.clear();
}

void Program::ClearBMList()
{
    m_lists.BMList.clear();
}

void Program::ClearPatList()
{
    m_lists.PatList.clear();
}

void Program::ClearCmdList()
{
    m_lists.CmdList.clear();
}
