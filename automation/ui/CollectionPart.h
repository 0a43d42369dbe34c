#pragma once

#include "automation/VisitedPairs.h"
#include "core/RoomRow.h"

#include <memory>

class CollectionRun;
class MainCollectHost;
class MainFrame;
class Program;
class ServiceAccess;
class Ui_TFormMain;

// The main window's collection runs: the four buttons of the "回収" tab, the hourly panels, the lists
// a run works on and the run itself.
class CollectionPart
{
public:
    CollectionPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, ServiceAccess &service);
    ~CollectionPart();
    CollectionPart(const CollectionPart &) = delete;
    CollectionPart &operator=(const CollectionPart &) = delete;

    void ButtonGetStarClick();
    void ButtonGetBeensClick();
    void ButtonGetStar1Click();
    void ButtonGetBeens1Click();
    void PanelTimeStarsDblClick();
    void PanelTimeBeensClick();
    void SetTimeGetStars(int n);
    void SetTimeGetBeens(int n);

    // The runs over ScheList, GetList and the run parameters; the executor starts its runs here.
    CollectionRun &run();
    // The rooms of the run in hand (empty between runs) and the rooms already opened.
    const RoomList &ScheList() const { return m_ScheList; }
    const VisitedList &GetList() const { return m_GetList; }

    void ClearGetList() { m_GetList.clear(); }
    void ClearScheList() { m_ScheList.clear(); }

private:
    void connectHandlers();
    void startManualCollection(bool seedMode, bool oneBatch);

    MainFrame &m_frame;
    Ui_TFormMain &ui;
    Program &m_program;
    ServiceAccess &m_service;
    RoomList m_ScheList;
    VisitedList m_GetList;
    std::unique_ptr<MainCollectHost> m_host;
    std::unique_ptr<CollectionRun> m_run;
};
