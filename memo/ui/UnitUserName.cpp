#include "memo/ui/UnitUserName.h"

#include "ui_UnitUserName.h"

#include "browser/BrowserStarter.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "memo/UserProfile.h"
#include "platform/Platform.h"
#include "platform/WebAddress.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

TFormUserName *FormUserName = nullptr;

TFormUserName::TFormUserName(Program &program, QWidget *parent)
    : QDialog(parent), ui(new Ui_TFormUserName), m_program(program)
{
    FormUserName = this;
    ui->setupUi(this);
    fitToContent(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->Button1, this, ModalResult::Ok);
    setModalResult(ui->Button2, this, ModalResult::Cancel);
    ui->ListViewSNS->setColumnWidth(0, 100);
    ui->ListViewSNS->header()->setStretchLastSection(true);
    ui->ListViewSNS->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ui->Btn_Prof, &QPushButton::clicked, this, guarded(this, &TFormUserName::Btn_ProfClick));
    connect(ui->ButtonCopy, &QPushButton::clicked, this, guarded(this, &TFormUserName::ButtonCopyClick));
    connect(ui->ButtonSNS, &QPushButton::clicked, this, guarded(this, &TFormUserName::ButtonSNSClick));
}

TFormUserName::~TFormUserName()
{
    if (FormUserName == this)
        FormUserName = nullptr;
}

int TFormUserName::ShowModal()
{
    return showModal(this);
}

void TFormUserName::showProfile(const QString &userId, const QString &name, const UserProfile &profile)
{
    ui->LE_Fanlvl->setText(profile.fanLevel);
    ui->MemoProf->setPlainText(profile.description);

    ui->ListViewSNS->clear();
    for (const QString &url : profile.snsUrls)
        ui->ListViewSNS->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("URL"), url}));
    ui->PC_User->setTabVisible(ui->PC_User->indexOf(ui->TabSheetSNS), !profile.snsUrls.isEmpty());

    ui->LE_RoomName->setText(profile.roomName);
    ui->LE_Genre->setText(profile.genreName);
    ui->LE_OnLive->setText(profile.onLive);
    usRoomId = profile.roomId;
    ui->MemoRoom->setPlainText(profile.roomDescription);
    ui->PC_User->setTabVisible(ui->PC_User->indexOf(ui->TabSheetRoom), profile.hasRoom());
    ui->LabelOnLive->setVisible(profile.roomOnLive());

    ui->PC_User->setCurrentWidget(ui->TabSheetUser);
    ui->LabeledEdit1->setText(userId);
    ui->LabeledEdit2->setText(name);
}

void TFormUserName::showMemo(bool on, const QString &real, const QString &category)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->LabeledEdit3, ui->LabeledEdit3Label, ui->ComboBox1,
                                                       ui->ButtonCopy, ui->Label1})
        w->setVisible(on);
    if (!on)
        return;
    ui->LabeledEdit3->setText(real);
    ui->ComboBox1->setCurrentIndex(ui->ComboBox1->findText(category, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString TFormUserName::memoName() const
{
    return ui->LabeledEdit3->text();
}

QString TFormUserName::category() const
{
    return ui->ComboBox1->currentIndex() < 0 ? QString() : ui->ComboBox1->currentText();
}

void TFormUserName::ButtonCopyClick()
{
    ui->LabeledEdit3->setText(ui->LabeledEdit2->text());
}

void TFormUserName::openPage(const QString &address)
{
    const auto log = [this](const QString &line) { m_program.OutLogFile(line); };
    QString why;
    if (!checkWebAddress(address, &why)) {
        log(QStringLiteral("ページ起動なし: ") + why);
        return;
    }
    launchBrowserEntry(*appPlatform().launcher, m_program.lists().CmdList, m_program.host().profileChrome, address,
                       log);
}

void TFormUserName::Btn_ProfClick()
{
    openPage(profilePageAddress(m_program.exe().webRoot, usRoomId));
}

void TFormUserName::ButtonSNSClick()
{
    const QList<QTreeWidgetItem *> selected = ui->ListViewSNS->selectedItems();
    if (selected.isEmpty())
        return;
    openPage(selected.first()->text(1));
}
