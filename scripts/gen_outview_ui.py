#!/usr/bin/env python3
"""Generates src/editors/outview.ui, the output editor's form.

Run from the repository root: python3 scripts/gen_outview_ui.py [output path]
"""

import itertools
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uixml import (align, document, finish, fixed_size, item, layout, prop,  # noqa: E402
                   spacer, style, text, widget)

OUT = os.environ.get("UI_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                               "src", "editors", "outview.ui")

# The look the editor pages share: a dark panel, faders with the handle picture.
PANEL_STYLE = """#widget_Out{background-color: rgb(32, 32, 32);
border-top-left-radius: 12px;
border-top-right-radius: 12px;
border-bottom-right-radius: 12px;
border-top: 1px solid rgb(255, 255, 255);
border-bottom: 1px solid rgb(255, 255, 255);}
QSlider{background-color: rgba(255, 255, 255, 0);
border-style: outset;
border-radius: 12px;}
QSlider::groove:Vertical{width: 3px;
background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4);
margin: 1px 0px 1px 0px;}
QSlider::handle:Vertical{height: 15px;
background: transparent;
border-image: url(:/img/image/circle.png);
margin: -1px -10px -1px -10px;}
QSlider::sub-page:vertical{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(124, 124, 124), stop:1 rgb(72, 71, 71));}
QSlider::add-page:vertical{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(72, 71, 71), stop:1 rgb(5, 184, 204));}
QLineEdit{color: rgb(0, 0, 0);}
QComboBox{color: rgb(0, 0, 0);}
QComboBox QAbstractItemView{color: rgb(0, 0, 0);}"""

GOLD = "background-color: rgb(194, 167, 106);"
CHANNEL_BUTTON = "border:1px solid rgb(255,255,255);\nbackground-color: rgba(255, 255, 255,0);"
MAX = 16777215

_counter = itertools.count(1)


def uname(prefix):
    """A unique name for layouts and spacers, which the code never addresses."""
    return "%s_%d" % (prefix, next(_counter))


def label(lay, name, caption, centred=True, **attrs):
    lab = widget(item(lay, **attrs), "QLabel", name)
    text(lab, caption)
    if centred:
        align(lab, "Qt::AlignCenter")
    return lab


def dedit(parent_item, name):
    e = widget(parent_item, "DLineEdit", name)
    align(e, "Qt::AlignCenter")
    return e


def fixed_width(w, width):
    prop(w, "minimumSize", "size", (width, 0))
    prop(w, "maximumSize", "size", (width, MAX))


def fixed_height(w, height):
    prop(w, "minimumSize", "size", (0, height))
    prop(w, "maximumSize", "size", (MAX, height))


def slider(parent_item, name, maximum):
    s = widget(parent_item, "QSlider", name)
    prop(s, "sizePolicy", "sizepolicy", ("Preferred", "Preferred"))
    prop(s, "maximum", "number", maximum)
    prop(s, "orientation", "enum", "Qt::Vertical")
    return s


def centred_row(lay, build, stretch=None, **attrs):
    """One widget between two expanding spacers."""
    row = layout(item(lay, **attrs), "QHBoxLayout", uname("horizontalLayout"), spacing=0,
                 stretch=stretch)
    spacer(row, uname("horizontalSpacer"), True, (5, 20))
    w = build(item(row))
    spacer(row, uname("horizontalSpacer"), True, (5, 20))
    return w


def group(lay, name, title, **attrs):
    box = widget(item(lay, **attrs), "QGroupBox", name)
    text(box, title, "title")
    return box


def peq_title(lay):
    box = group(lay, "groupBox_PEQ", "PEQ 参量滤波器")
    fixed_height(box, 53)
    row = layout(box, "QHBoxLayout", uname("horizontalLayout"), margins=(2, 2, 2, 5))
    ch = label(row, "label_CH", "通道:", centred=False)
    fixed_width(ch, 55)
    for n in range(1, 9):
        b = widget(item(row), "QToolButton", "toolButton_Out%d" % n)
        fixed_size(b, 20, 20)
        style(b, CHANNEL_BUTTON)
        text(b, str(n))
    spacer(row, uname("horizontalSpacer"), True, (40, 20))
    for name, caption in (("pushButton_PEQReset", "PEQ 复位"), ("pushButton_StraightIn", "直通")):
        b = widget(item(row), "QPushButton", name)
        fixed_width(b, 100)
        style(b, GOLD)
        text(b, caption)


def level_group(lay):
    box = group(lay, "groupBox", "输出1电平")
    prop(box, "maximumSize", "size", (80, MAX))
    outer = layout(box, "QVBoxLayout", uname("verticalLayout"), margins=(3, 3, 3, 3))
    col = layout(item(outer), "QVBoxLayout", uname("verticalLayout"), spacing=6, stretch="0,1,4,1,1")
    widget(item(col), "LevelView", "widget_Level")

    def edit(it):
        e = dedit(it, "lineEdit_Out")
        prop(e, "maximumSize", "size", (50, MAX))
        return e
    centred_row(col, edit)
    centred_row(col, lambda it: slider(it, "verticalSlider_Out", 220))
    label(col, "label_OutLevel", "电平")
    label(col, "label_OutDB", "[dB]")


def crossover(lay, side, title):
    box = group(lay, "groupBox_%sPassFilter" % side, title)
    col = layout(box, "QVBoxLayout", uname("verticalLayout"), margins=(5, None, 5, None),
                 stretch="1,2,1,2")
    label(col, "label_%sType" % side, "类型")
    combo = widget(item(col), "QComboBox", "comboBox_%sType" % side)
    font = ET.SubElement(ET.SubElement(combo, "property", name="font"), "font")
    ET.SubElement(font, "pointsize").text = "9"
    label(col, "label_%sFreq" % side, "频率 [HZ]")
    dedit(item(col), "lineEdit_%sFreq" % side)


def band_column(lay, n):
    col = layout(item(lay), "QVBoxLayout", uname("verticalLayout"), stretch="1,1,7,1,1")

    def fixed60(cls, name):
        def build(it):
            w = widget(it, cls, name) if cls != "DLineEdit" else dedit(it, name)
            fixed_width(w, 60)
            return w
        return build

    centred_row(col, fixed60("QComboBox", "comboBox_PEQType%d" % n))
    centred_row(col, fixed60("DLineEdit", "lineEdit_PEQGain%d" % n))

    def fader(it):
        s = slider(it, "verticalSlider_PEQ%d" % n, 210)
        if n == 1:
            fixed_width(s, 80)
        return s
    centred_row(col, fader, stretch="1,3,1")
    centred_row(col, fixed60("DLineEdit", "lineEdit_PEQFreq%d" % n))
    centred_row(col, fixed60("DLineEdit", "lineEdit_Q%d" % n))


def parametric(lay):
    box = group(lay, "groupBox_ParametricFilter", "参量滤波器")
    row = layout(box, "QHBoxLayout", uname("horizontalLayout"), spacing=4,
                 margins=(3, None, 5, None))
    captions = layout(item(row), "QVBoxLayout", uname("verticalLayout"), spacing=6,
                      stretch="1,1,7,1,1")

    def caption(lay_, name, value):
        lab = label(lay_, name, value)
        fixed_size(lab, 35, 20)
    caption(captions, "label_PEQType", "类型:")
    caption(captions, "label_PEQGain", "增益:")
    # The page holds the "0dB" caption level with a band fader's handle at 0 dB.
    middle = layout(item(captions), "QVBoxLayout", "verticalLayout_PEQdB", spacing=0)
    caption(middle, "label_PEQdB", "0dB")
    caption(captions, "label_PEQFreq", "频率:")
    caption(captions, "label_PEQQ", "Q:")
    for n in range(1, 10):
        band_column(row, n)


def limiter_column(lay, edit, fader, caption, caption_text, unit, unit_text, maximum):
    col = layout(item(lay), "QVBoxLayout", uname("verticalLayout"), spacing=3, stretch="1,8,1,1")

    def build_edit(it):
        e = dedit(it, edit)
        fixed_width(e, 45)
        prop(e, "focusPolicy", "enum", "Qt::StrongFocus")
        return e
    centred_row(col, build_edit, stretch="1,3,1")
    centred_row(col, lambda it: slider(it, fader, maximum))
    fixed_height(label(col, caption, caption_text), 20)
    fixed_height(label(col, unit, unit_text), 20)


def right_column(lay):
    col = layout(item(lay), "QVBoxLayout", uname("verticalLayout"), stretch="3,4")
    comp = widget(item(col), "COMP_VIEW", "compView")
    fixed_height(comp, 180)
    lower = layout(item(col), "QVBoxLayout", uname("verticalLayout"), spacing=3, stretch="1,5")
    box = group(lower, "groupBox_Compressor", "压缩器")
    fixed_height(box, 53)
    row = layout(box, "QHBoxLayout", uname("horizontalLayout"), margins=(2, 2, 2, 5))
    spacer(row, uname("horizontalSpacer"), True, (40, 20))
    reset = widget(item(row), "QPushButton", "pushButton_CompressorReset")
    fixed_width(reset, 100)
    style(reset, GOLD)
    text(reset, "压缩器复位")
    params = group(lower, "groupBox_CompressorParam", "压缩器参数")
    prow = layout(params, "QHBoxLayout", uname("horizontalLayout"), spacing=0,
                  margins=(1, 2, 3, 1), stretch="1,1,1,1")
    limiter_column(prow, "lineEdit_Threshold", "verticalSlider_threshold", "label_threshold", "阈值",
                   "label_thresholddB", "[dBu]", 56)
    limiter_column(prow, "lineEdit_StartTime", "verticalSlider_StartTime", "label_StartTime",
                   "启动时间", "label_StartTimeMs", "[ms]", 127)
    limiter_column(prow, "lineEdit_ColseTime", "verticalSlider_ColseTime", "label_ColseTime",
                   "释放时间", "label_ColseTimeAx", "[Ax]", 127)
    spacer(prow, uname("horizontalSpacer"), True, (5, 20))


def main():
    root, top = document("OutView", "QWidget", (991, 605))
    style(top, "color: rgb(255,255,255);")
    page = layout(top, "QGridLayout", "gridLayout", spacing=0, margins=(0, 0, 0, 0))
    panel = widget(item(page, row=0, column=0), "QWidget", "widget_Out")
    style(panel, PANEL_STYLE)
    h = layout(panel, "QHBoxLayout", "horizontalLayout", stretch="4,1")

    left = layout(item(h), "QVBoxLayout", uname("verticalLayout"))
    chart = widget(item(left), "Chartview", "chartView")
    prop(chart, "minimumSize", "size", (700, 180))
    prop(chart, "maximumSize", "size", (MAX, 180))
    lower = layout(item(left), "QVBoxLayout", uname("verticalLayout"))
    peq_title(lower)
    areas = layout(item(lower), "QHBoxLayout", uname("horizontalLayout"))
    level_group(areas)
    xover = layout(item(areas), "QVBoxLayout", uname("verticalLayout"))
    crossover(xover, "High", "高通滤波器")
    crossover(xover, "Low", "低通滤波器")
    parametric(areas)

    right_column(h)

    finish(root, sys.argv[1] if len(sys.argv) > 1 else OUT, custom=[
        ("Chartview", "QWidget", "chartview.h", True),
        ("COMP_VIEW", "QWidget", "comp_view.h", True),
        ("LevelView", "QWidget", "levelview.h", True),
        ("DLineEdit", "QLineEdit", "dlineedit.h", False),
    ], with_resources=True)


if __name__ == "__main__":
    main()
