#ifndef PAGESTYLES_H
#define PAGESTYLES_H

// Highlights shared by the work area and the editor pages.
namespace PageStyles
{

// Page button of the page shown.
inline constexpr char currentPageButton[] = "QPushButton{background-color: rgb(194, 167, 106);}";

// Channel button of the channel shown on the input or output page, and the
// plain form of the others.
inline constexpr char markedChannelButton[] =
    "QToolButton{background-color: rgb(255, 128, 0);border:1px solid rgb(255,255,255);}";
inline constexpr char plainChannelButton[] =
    "QToolButton{border:1px solid rgb(255,255,255);background-color: rgba(255, 255, 255,0);}";

// Numeric edit carrying the focus mark.
inline constexpr char focusMarkedEdit[] =
    "background-color: rgb(255, 255, 127);color: rgb(255, 0, 0);";

// On/off buttons of the editor pages.
inline constexpr char onButton[] = "QPushButton{background-color: rgb(194, 167, 106);}";
inline constexpr char offButton[] = "QPushButton{background-color: rgb(122, 100, 47);}";

inline const char *onOffButton(bool on)
{
    return on ? onButton : offButton;
}

} // namespace PageStyles

#endif // PAGESTYLES_H
