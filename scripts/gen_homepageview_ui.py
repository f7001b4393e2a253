#!/usr/bin/env python3
"""Generates src/workarea/homepageview.ui, the home page's form.

Run from the repository root (an optional argument names another output file):
python3 scripts/gen_homepageview_ui.py
"""

import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uixml import (output_path, align, document, finish, fixed_size, item, layout, line, prop,  # noqa: E402
                   spacer, style, text, widget)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "workarea",
                   "homepageview.ui")

INPUT_COLOURS = {"A": "255, 0, 0", "B": "112, 161, 255", "C": "255, 255, 0", "D": "0, 255, 0"}

HOME_STYLE = """#widget_Home{background-color: rgb(32, 32, 32);
border-top-left-radius: 3px;
border-top-right-radius: 3px;
border-bottom-right-radius: 3px;}
QPushButton{color: rgb(0,0,0);}
QSlider{background-color: transparent;}
QSlider::groove:vertical{width: 3px;
background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4);}
QSlider::handle:vertical{height: 15px;
margin: -1px -10px -1px -10px;
border-image: url(:/img/image/circle.png);
background: transparent;}
QSlider::sub-page:vertical{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(124, 124, 124), stop:1 rgb(72, 71, 71));}
QSlider::add-page:vertical{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(72, 71, 71), stop:1 rgb(5, 184, 204));}"""

STRIP_PART_SPACING = 2

MUTE_STYLE = "QPushButton{background-color: rgb(255, 0, 0);border: 0px;}"

_counter = itertools.count(1)


def uname(prefix):
    """A unique name for layouts, spacers and lines, which the code never addresses."""
    return "%s_%d" % (prefix, next(_counter))


def button(lay, name, caption, width, height, checkable=False):
    b = widget(item(lay), "QPushButton", name)
    fixed_size(b, width, height)
    text(b, caption)
    if checkable:
        prop(b, "checkable", "bool", True)
    return b


def label(lay, name, caption, alignment="Qt::AlignCenter", **attrs):
    lab = widget(item(lay, **attrs), "QLabel", name)
    text(lab, caption)
    align(lab, alignment)
    return lab


def centred(lay, build, left, right, **attrs):
    """Puts one widget between two expanding spacers, which centres it."""
    row = layout(item(lay, **attrs), "QHBoxLayout", uname("horizontalLayout"))
    spacer(row, uname("horizontalSpacer"), True, (left, 20))
    w = build(row)
    spacer(row, uname("horizontalSpacer"), True, (right, 20))
    return w


def gain_edit(lay, name, **attrs):
    def build(row):
        e = widget(item(row), "DLineEdit", name)
        prop(e, "maximumSize", "size", (50, 16777215))
        align(e, "Qt::AlignCenter")
        return e
    return centred(lay, build, 17, 18, **attrs)


def fader(lay, name, maximum, **attrs):
    def build(row):
        s = widget(item(row), "QSlider", name)
        prop(s, "maximum", "number", maximum)
        prop(s, "orientation", "enum", "Qt::Vertical")
        return s
    return centred(lay, build, 13, 18, **attrs)


def input_row(lay, c):
    row = layout(item(lay), "QHBoxLayout", uname("horizontalLayout"), spacing=2)
    mute = button(row, "pushButton_InputMute" + c, "静音", 50, 30, checkable=True)
    style(mute, MUTE_STYLE)
    w = widget(item(row), "QWidget", "widget_Input" + c)
    h = layout(w, "QHBoxLayout", uname("horizontalLayout"), spacing=0, margins=(0, 0, 0, 0))
    lab = label(h, "label_Input" + c, "输入" + c)
    fixed_size(lab, 70, 30)
    style(lab, "color: rgb(%s);\nborder: 1px solid rgb(255, 255, 255);" % INPUT_COLOURS[c])
    for name, caption in (("pushButton_InputGain", "增益"), ("pushButton_InputDEQ", "G/DEQ"),
                          ("pushButton_InputDelayed", "延时"), ("pushButton_PreventNoise", "防啸叫"),
                          ("pushButton_Compressors", "压缩器")):
        line(h, uname("line"))
        button(h, name + c, caption, 60, 30)


def output_row(lay, n):
    row = layout(item(lay), "QHBoxLayout", uname("horizontalLayout"), spacing=2)
    w = widget(item(row), "QWidget", "widget_Out%d" % n)
    h = layout(w, "QHBoxLayout", uname("horizontalLayout"), spacing=0, margins=(0, 0, 0, 0))
    for i, (name, caption) in enumerate((("pushButton_OutGain", "增益"),
                                         ("pushButton_OutPEQ", "PEQ"),
                                         ("pushButton_OutDelayed", "延时"),
                                         ("pushButton_OutLimiter", "限幅器"))):
        if i:
            line(h, uname("line"))
        button(h, "%s%d" % (name, n), caption, 60, 30)
    line(h, uname("line"))
    lab = label(h, "label_Out%d" % n, "输出%d" % n)
    fixed_size(lab, 70, 30)
    mute = button(row, "pushButton_OutMute%d" % n, "静音", 50, 30, checkable=True)
    style(mute, MUTE_STYLE)


def channel_strip(lay, suffix, title, meter, edit, slider, level_label, db_label):
    box = widget(item(lay), "QGroupBox", "groupBox_" + suffix)
    prop(box, "minimumSize", "size", (80, 0))
    prop(box, "maximumSize", "size", (80, 16777215))
    text(box, title, "title")
    outer = layout(box, "QVBoxLayout", uname("verticalLayout"), spacing=0, margins=(0, 0, 0, 0))
    inner = layout(item(outer), "QVBoxLayout", uname("verticalLayout"), spacing=10,
                   margins=(2, 5, 2, 5), stretch="1,2")
    # The two parts keep their own spacing tight (they would inherit the 10 of
    # the strip), so the fader gets the height the 1 : 2 stretch leaves it.
    top = layout(item(inner), "QGridLayout", uname("gridLayout"), spacing=STRIP_PART_SPACING)
    widget(item(top, row=0, column=0), "LevelView", meter)
    sep = widget(item(top, row=1, column=0), "Line", uname("line"))
    prop(sep, "frameShadow", "enum", "QFrame::Sunken")
    prop(sep, "orientation", "enum", "Qt::Horizontal")
    bottom = layout(item(inner), "QVBoxLayout", uname("verticalLayout"),
                    spacing=STRIP_PART_SPACING)
    gain_edit(bottom, edit)
    fader(bottom, slider, 220)
    label(bottom, level_label, "电平")
    label(bottom, db_label, "[dB]")


def status_column(lay):
    col = layout(item(lay), "QVBoxLayout", uname("verticalLayout"), spacing=30,
                 margins=(None, 20, None, None))
    labels = layout(item(col), "QVBoxLayout", uname("verticalLayout"), spacing=2,
                    margins=(9, None, 9, None))
    style(label(labels, "label_ConnectType", "TCP IP"),
          "color: rgb(255, 255, 255);\nbackground-color: rgb(117, 98, 53);")
    style(label(labels, "label_DeviceStatus", "设备未连接"), "background-color: rgb(192, 164, 101);")
    box = widget(item(col), "QGroupBox", "groupBox_InputSource")
    prop(box, "minimumSize", "size", (160, 150))
    style(box, "color: rgb(255, 255, 255);")
    text(box, "输入信号源选择", "title")
    outer = layout(box, "QVBoxLayout", uname("verticalLayout"), spacing=0)
    inner = layout(item(outer), "QVBoxLayout", uname("verticalLayout"), spacing=10,
                   margins=(9, None, None, None))
    for name, caption in (("radioButton_SimulateInput", "模拟输入"),
                          ("radioButton_SignalGen", "信号发生器")):
        text(widget(item(inner, alignment="Qt::AlignLeft"), "QRadioButton", name), caption)
    spacer(col, uname("verticalSpacer"), False, (20, 100))


def flow_area(lay):
    flow = layout(item(lay), "QHBoxLayout", uname("horizontalLayout"), spacing=0,
                  margins=(10, None, 10, None), stretch="5,0,5")
    inputs = layout(item(flow), "QVBoxLayout", uname("verticalLayout"), spacing=0,
                    stretch="1,0,0,2")
    spacer(inputs, uname("verticalSpacer"), False, (20, 40))
    title = layout(item(inputs), "QHBoxLayout", uname("horizontalLayout"), stretch="1,2,3")
    spacer(title, uname("horizontalSpacer"), True, (40, 20))
    style(label(title, "label_System", "USB/RS485 系统控制", "Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter"),
          "color: rgb(255, 255, 255);")
    spacer(title, uname("horizontalSpacer"), True, (40, 20))
    rows = layout(item(inputs), "QVBoxLayout", uname("verticalLayout"), spacing=25)
    for c in "ABCD":
        input_row(rows, c)
    spacer(inputs, uname("verticalSpacer"), False, (20, 40))
    overlay = widget(item(flow), "TQWidget", "widget_Line")
    prop(overlay, "minimumSize", "size", (150, 0))
    outs = widget(item(flow), "QWidget", "widget_Out")
    style(outs, "QLabel{color: rgb(255, 255, 0);\nborder: 1px solid rgb(255, 255, 255);}")
    v = layout(outs, "QVBoxLayout", uname("verticalLayout"), spacing=0, margins=(0, 0, 0, 0))
    for n in range(1, 9):
        output_row(v, n)


def generator(lay):
    box = widget(item(lay), "QGroupBox", "groupBox_SignalSource")
    prop(box, "minimumSize", "size", (120, 0))
    prop(box, "maximumSize", "size", (120, 16777215))
    text(box, "信号源", "title")
    outer = layout(box, "QVBoxLayout", uname("verticalLayout"), spacing=6)
    grid = layout(item(outer), "QGridLayout", uname("gridLayout"), margins=(None, None, None, 5),
                  verticalSpacing=6)

    def edit(row):
        e = widget(item(row), "DLineEdit", "lineEdit_SignalSource")
        prop(e, "maximumSize", "size", (50, 16777215))
        prop(e, "focusPolicy", "enum", "Qt::NoFocus")
        align(e, "Qt::AlignCenter")
        return e
    centred(grid, edit, 17, 18, row=0, column=0)
    fader(grid, "verticalSlider_SignalSource", 40, row=1, column=0)
    for row, (name, caption) in enumerate((("label_SignalSource", "电平"),
                                           ("label_SignalSourceDB", "[dB]")), start=2):
        prop(label(grid, name, caption, row=row, column=0), "maximumSize", "size", (16777215, 15))
    radios = layout(item(grid, row=4, column=0), "QVBoxLayout", uname("verticalLayout"),
                    margins=(9, 10, None, None))
    for name, caption in (("radioButton_WhiteNoise", "白噪声"), ("radioButton_PinkNoise", "粉红噪声"),
                          ("radioButton_Sine", "正弦")):
        text(widget(item(radios), "QRadioButton", name), caption)


def main():
    root, top = document("HomePageView", "QWidget", (1158, 550))
    page = layout(top, "QGridLayout", "gridLayout", spacing=0, margins=(0, 0, 0, 0))
    home = widget(item(page, row=0, column=0), "QWidget", "widget_Home")
    style(home, HOME_STYLE)
    v = layout(home, "QVBoxLayout", "verticalLayout", spacing=10, margins=(2, 0, 2, 9),
               stretch="1,1")

    upper = widget(item(v), "QWidget", "widget_5")
    h = layout(upper, "QHBoxLayout", "horizontalLayout", spacing=0, margins=(0, 0, 0, 0))
    status_column(h)
    flow_area(h)

    lower = widget(item(v), "QWidget", "widget_2")
    style(lower, "QWidget{color: rgb(255, 255, 255);}\nQLineEdit{color: rgb(0, 0, 0);}")
    h2 = layout(lower, "QHBoxLayout", "horizontalLayout_2", spacing=10, margins=(0, 0, 0, 0))
    generator(h2)
    spacer(h2, uname("horizontalSpacer"), True, (40, 20))
    strips_in = widget(item(h2), "QWidget", "widget_3")
    hi = layout(strips_in, "QHBoxLayout", uname("horizontalLayout"), spacing=0,
                margins=(0, 0, 0, 0))
    for c in "ABCD":
        channel_strip(hi, "Input" + c, "输入" + c, "widget_Level" + c, "lineEdit_Input" + c,
                      "verticalSlider_Input" + c, "label_InputLeve" + c, "label_InputDB" + c)
    spacer(h2, uname("horizontalSpacer"), True, (40, 20))
    strips_out = widget(item(h2), "QWidget", "widget_4")
    ho = layout(strips_out, "QHBoxLayout", uname("horizontalLayout"), spacing=0,
                margins=(0, 0, 0, 0))
    for n in range(1, 9):
        channel_strip(ho, "Out%d" % n, "输出%d" % n, "widget_Level%d" % n, "lineEdit_Out%d" % n,
                      "verticalSlider_Out%d" % n, "label_OutLevel%d" % n, "label_OutDB%d" % n)

    finish(root, output_path(OUT), custom=[
        ("TQWidget", "QWidget", "tqwidget.h", True),
        ("LevelView", "QWidget", "levelview.h", True),
        ("DLineEdit", "QLineEdit", "dlineedit.h", False),
    ])


if __name__ == "__main__":
    main()
