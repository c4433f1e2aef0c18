// The paper and margin settings, kept in a wxPageSetupDialogData for the
// toolkit's page-setup dialog and persisted in PageSetup.xml in the working
// directory. All sizes are whole millimetres.
#pragma once

#include <memory>

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include "app/XmlTree.h"
#include "render/SettingsXml.h"

class wxPageSetupDialogData;

class PageSetup {
public:
    // The single instance, created (and its file read) on first use; never
    // destroyed.
    static PageSetup* GetInstance();
    virtual ~PageSetup();

    // Reads PageSetup.xml, writing it from the current values first when it
    // is missing. False when the file cannot be parsed. A wrong root element
    // is reported in a message box (captioned "PageSetup") and leaves the
    // values as they were.
    bool Load();
    // Copies the page-setup data into the settings and writes PageSetup.xml.
    bool Save();

    wxPageSetupDialogData* GetPageSetupData() const { return m_pageSetupData.get(); }
    // The paper size of the data as the page stands: upright for portrait,
    // on its side for landscape (millimetres).
    static wxSize OrientedPaperSize(const wxPageSetupDialogData& data);
    // Whether the data's margins are none negative and leave at least
    // kMinimumRoom millimetres of the paper across and down.
    static bool MarginsFit(const wxPageSetupDialogData& data);
    static const int kMinimumRoom = 30;
    // Installs a copy of the given data (the dialog's result after OK).
    void SetPageSetupData(const wxPageSetupDialogData& data);

    // Every page is drawn, printed and exported on paper whose sides lie
    // within these limits (millimetres): a file that says otherwise is
    // refused with a message, and what the dialog gives is held to them.
    static constexpr int kMinPaperMm = 50;
    static constexpr int kMaxPaperMm = 5000;
    // The paper as pages are made of it: the size held, each side limited
    // to [kMinPaperMm, kMaxPaperMm].
    wxSize GetUsablePaperSize() const;

    int GetPaperId() const { return m_paperId; }
    int GetPaperWidth() const { return m_paperWidth; }
    int GetPaperHeight() const { return m_paperHeight; }
    int GetTopMargin() const { return m_topMargin; }
    int GetBottomMargin() const { return m_bottomMargin; }
    int GetLeftMargin() const { return m_leftMargin; }
    int GetRightMargin() const { return m_rightMargin; }

    // A fresh object with the A4 defaults, not yet read from a file (tests
    // use this; the program uses GetInstance).
    PageSetup();
    // Back to the A4 defaults, without touching the file.
    void SetDefaults();

private:
    enum Name { kPageSettings, kStandardSize, kPageSize, kHorizontal, kVertical, kLineSpace,
                kMargin, kUpper, kLower, kRight, kLeft };

    void ReadRoot(const wxXmlNode* root);
    void ReadPageSize(const wxXmlNode* node);
    void ReadMargin(const wxXmlNode* node);
    static void ReadLeaf(const wxXmlNode* node, int& value);
    // A paper side: as ReadLeaf, and a number outside the paper limits is
    // refused with a logged message naming the file, the element and the
    // value (the side keeps its value).
    static void ReadPaperSide(const wxXmlNode* node, int& value);
    void WriteElement(wxXmlNode* parent, Name name, int value);
    void CopyIntoData();

    std::unique_ptr<wxPageSetupDialogData> m_pageSetupData;
    XmlDocument m_readDocument;
    wxXmlDocument m_writeDocument;
    wxXmlNode* m_currentNode = nullptr; // not owned: lives in m_writeDocument
    int m_paperId = 0;
    int m_paperWidth = 0;
    int m_paperHeight = 0;
    int m_topMargin = 0;
    int m_bottomMargin = 0;
    int m_rightMargin = 0;
    int m_leftMargin = 0;
    SettingsXml m_names;
};
