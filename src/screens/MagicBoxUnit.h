#pragma once

#include "frame/ScreenFrame.h"

#include <memory>
#include <optional>

#include "platform/FileDialogs.h"

class ListBox;
class MediaPlayer;
class PlaybackBlock;

// The magic box: a personal playlist built from all poems with the arrows, played item by
// item, saved to a text file and loaded from one.
class TMagicBoxForm : public ContentScreen
{
    Q_OBJECT
public:
    // Without a player or dialogs the screen makes the real ones.
    explicit TMagicBoxForm(MediaPlayer *player = nullptr,
                           std::unique_ptr<FileDialogs> dialogs = nullptr,
                           QWidget *parent = nullptr);
    ~TMagicBoxForm() override;

    ListBox *ListBox1;
    ListBox *ListBox2;
    Picture *ImgList2;
    Picture *ImgArrowRight;
    Picture *ImgArrowLeft;
    Picture *ImgSave;
    Picture *ImgLoad;
    PlaybackBlock *block;

    void ListBox1Click();
    void ListBox2Click();
    void ListBox1DblClick();
    void ListBox2DblClick();
    void ImgArrowRightClick();
    void ImgArrowLeftClick();
    void ImgArrowRightMouseEnter();
    void ImgArrowRightMouseLeave();
    void ImgArrowLeftMouseEnter();
    void ImgArrowLeftMouseLeave();
    void ImgSaveClick();
    void ImgLoadClick();
    // Points the player at the poem on a catalogue line; no line points it at nothing.
    void LoadPoem(std::optional<int> index);

protected:
    void FormShow() override;
    void FormPaint() override;
    void beforeBack() override;

private:
    void FormCreate();

    std::unique_ptr<FileDialogs> m_dialogs;
    QString m_saveName;
};
