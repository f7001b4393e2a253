#!/usr/bin/env python3
"""Generates the input page's forms: src/editors/inputview.ui, eqsliderview.ui
and deqlevelview.ui.

Run from the repository root: python3 scripts/gen_inputview_ui.py
An optional argument names another output file; its file name chooses the
form (inputview.ui, eqsliderview.ui or deqlevelview.ui).
"""

import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uixml import (align, document, finish, fixed_size, item, layout, prop,  # noqa: E402
                   spacer, style, text, widget)

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "editors")

CENTRE = "Qt::AlignCenter"
MAX = 16777215

VERTICAL_SLIDERS = """QSlider{background-color: rgba(255,255,255,0);
border-style: outset;
border-radius: 12px;}
QSlider::groove:Vertical{width: 3px;
background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4);
margin: 1px 0;}
QSlider::handle:Vertical{height: 15px;
background: transparent;
border-image: url(:/img/image/circle.png);
margin: -1px -10px -1px -10px;}
QSlider::sub-page:vertical{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(124, 124, 124), stop:1 rgb(72, 71, 71));}
QSlider::add-page:vertical{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(72, 71, 71), stop:1 rgb(5, 184, 204));}"""

HORIZONTAL_SLIDERS = """
QSlider::groove:Horizontal{height: 2px;
background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4);
margin: 1px 0;}
QSlider::handle:Horizontal{width: 15px;
background: transparent;
border-image: url(:/img/image/circle.png);
margin: -7px 0px -7px 0px;}
QSlider::sub-page:horizontal{background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(72, 71, 71), stop:1 rgb(5, 184, 204));}
QSlider::add-page:horizontal{background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(124, 124, 124), stop:1 rgb(72, 71, 71));}"""

INPUT_PANEL = """#widget_Input{background-color: rgb(32, 32, 32);
border-top-left-radius: 12px;
border-top-right-radius: 12px;
border-bottom-right-radius: 12px;
border-top: 1px solid rgb(255,255,255);
border-bottom: 1px solid rgb(255,255,255);}
""" + VERTICAL_SLIDERS

GEQ_GROUP = """QPushButton{background-color: rgb(194, 167, 106);
color: rgb(0, 0, 0);}
""" + VERTICAL_SLIDERS + """
QComboBox{color: rgb(0, 0, 0);}
QComboBox QAbstractItemView{color: rgb(0, 0, 0);}"""

DEQ_GROUP = """#widget_DEQ1, #widget_DEQ2, #widget_DEQ3{border: 1px solid rgb(255,255,255);
border-radius: 7px;}
QPushButton{background-color: rgb(194, 167, 106);}
QComboBox{color: rgb(0, 0, 0);}
QComboBox QAbstractItemView{color: rgb(0, 0, 0);}
QLineEdit{color: rgb(0, 0, 0);}"""

CHANNEL_BUTTON = "border:1px solid rgb(255,255,255);\nbackground-color: rgba(255, 255, 255,0);"
PANEL_BUTTON = ("background-color: rgb(58, 58, 58);\nborder-bottom-left-radius:7px;\n"
                "border-bottom-right-radius:7px;")

# Band fader and label numbers of the graphic EQ, with the label texts.
GEQ_BANDS = list(zip(list(range(1, 26)) + [28, 35, 36], [
    "31", "40", "50", "63", "80", "100", "125", "160", "200", "250", "315", "400", "500", "600",
    "800", "1k", "1.25k", "1.6k", "2k", "2.5k", "3.15k", "4k", "5k", "6.3K", "8K", "10K",
    "12.5k", "16K"]))

_counter = itertools.count(1)


def restart_names():
    global _counter
    _counter = itertools.count(1)


def uname(prefix):
    return "%s_u%d" % (prefix, next(_counter))


def hspacer(lay, width, **attrs):
    spacer(lay, uname("horizontalSpacer"), True, (width, 20), **attrs)


def vspacer(lay, height, **attrs):
    spacer(lay, uname("verticalSpacer"), False, (20, height), **attrs)


def label(lay, name, caption, **attrs):
    w = widget(item(lay, **attrs), "QLabel", name)
    text(w, caption)
    return w


def slider(lay, name, horizontal, maximum, **attrs):
    w = widget(item(lay, **attrs), "QSlider", name)
    prop(w, "sizePolicy", "sizepolicy", ("Preferred", "Preferred"))
    prop(w, "maximum", "number", maximum)
    prop(w, "orientation", "enum", "Qt::Horizontal" if horizontal else "Qt::Vertical")
    return w


def line_edit(lay, name, width=None, height=None, max_width=None, **attrs):
    w = widget(item(lay, **attrs), "DLineEdit", name)
    if width is not None:
        fixed_size(w, width, height)
    if max_width is not None:
        prop(w, "maximumSize", "size", (max_width, MAX))
    align(w, "Qt::AlignCenter")
    return w


# ---- graphic-EQ panel

def eqslider_form(path):
    restart_names()
    root, top = document("EQSliderView", "QWidget", (944, 291))
    grid = layout(top, "QGridLayout", "gridLayout_2", spacing=0, margins=(0, 0, 0, 0))
    group = widget(item(grid, row=0, column=0), "QGroupBox", "groupBox_GEQ")
    style(group, GEQ_GROUP)
    text(group, "GEQ 图示均衡器", "title")
    v29 = layout(group, "QVBoxLayout", "verticalLayout_29", margins=(2, 2, 2, 2))

    top_row = layout(item(v29), "QHBoxLayout", "horizontalLayout_5", spacing=6)
    hspacer(top_row, 40)
    h3 = layout(item(top_row), "QHBoxLayout", "horizontalLayout_3")
    q_label = label(h3, "label_QType", "Q类型:")
    prop(q_label, "minimumSize", "size", (60, 0))
    prop(q_label, "maximumSize", "size", (60, MAX))
    widget(item(h3), "QComboBox", "comboBox_QType")
    hspacer(top_row, 40)
    h4 = layout(item(top_row), "QHBoxLayout", "horizontalLayout_4")
    text(widget(item(h4), "QPushButton", "pushButton_Restoration"), "GEQ 复位")
    straight = widget(item(h4), "QPushButton", "pushButton_StraightIn")
    text(straight, "GEQ 直通")
    prop(straight, "checkable", "bool", False)

    v28 = layout(item(v29), "QVBoxLayout", "verticalLayout_28", spacing=0)
    faders = layout(item(v28), "QHBoxLayout", "horizontalLayout", spacing=0)
    scale = layout(item(faders), "QVBoxLayout", "verticalLayout_2", spacing=2, stretch="5,1")
    marks = layout(item(scale), "QVBoxLayout", "verticalLayout", spacing=20,
                   margins=(None, None, None, 0))
    for n, caption in enumerate(["+12", "+6", "0dB", "-6", "-12"], start=1):
        scale_label(marks, "label_dB%d" % n, caption)
    scale_label(scale, "label_dB", "[dB]")
    for number, caption in GEQ_BANDS:
        column = layout(item(faders), "QVBoxLayout", "verticalLayout_b%d" % number, spacing=2,
                        stretch="5,1")
        fader = slider(column, "verticalSlider_%d" % number, False, 240)
        prop(fader, "pageStep", "number", 10)
        prop(fader, "tracking", "bool", True)
        band = label(column, "label_%d" % number, caption)
        fixed_size(band, 30, 20)
        align(band, CENTRE)

    unit_row = layout(item(v28), "QHBoxLayout", "horizontalLayout_2")
    hspacer(unit_row, 40)
    unit = label(unit_row, "label_dB6", "[dB]")
    fixed_size(unit, 40, 20)
    align(unit, CENTRE)
    hspacer(unit_row, 40)

    finish(root, path, with_resources=True)


def scale_label(lay, name, caption):
    w = label(lay, name, caption)
    prop(w, "minimumSize", "size", (30, 20))
    prop(w, "maximumSize", "size", (MAX, 20))
    align(w, CENTRE)


# ---- dynamic-EQ panel

def deq_column(parent_grid, n):
    col = widget(item(parent_grid, row=1, column=n - 1), "QWidget", "widget_DEQ%d" % n)
    grid = layout(col, "QGridLayout", "gridLayout_DEQ%d" % n, margins=(None, 5, None, None))

    title_row = layout(item(grid, row=0, column=0, colspan=2), "QHBoxLayout", uname("hl"))
    title = label(title_row, "label_DEQ%d" % n, "DEQ%d" % n)
    prop(title, "minimumSize", "size", (50, 0))
    prop(title, "maximumSize", "size", (50, MAX))
    hspacer(title_row, 40)

    left = layout(item(grid, row=1, column=0), "QHBoxLayout", uname("hl"))
    names = layout(item(left), "QVBoxLayout", uname("vl"), spacing=3, stretch="1,8,1,1")
    for name, caption in (("label_Gain%d" % n, "增益:"), (None, None),
                          ("label_Freq%d" % n, "频率:"), ("label_Q%d" % n, "Q:")):
        if name is None:
            vspacer(names, 40)
            continue
        w = label(names, name, caption)
        fixed_size(w, 45, 20)
        align(w, CENTRE)
    values = layout(item(left), "QVBoxLayout", uname("vl"), spacing=3, stretch="1,8,1,1")
    for kind, name in (("edit", "lineEdit_Gain%d" % n), ("fader", "verticalSlider_EQ%d" % n),
                       ("edit", "lineEdit_Freq%d" % n), ("edit", "lineEdit_Q%d" % n)):
        row = layout(item(values), "QHBoxLayout", uname("hl"))
        if kind == "edit":
            line_edit(row, name, 50, 20)
        else:
            fader = slider(row, name, False, 210)
            prop(fader, "minimumSize", "size", (40, 0))
            prop(fader, "maximumSize", "size", (40, MAX))

    right = layout(item(grid, row=1, column=1), "QVBoxLayout", uname("vl"))
    type_row = layout(item(right), "QHBoxLayout", uname("hl"))
    type_label = label(type_row, "label_Type%d" % n, "类型:")
    prop(type_label, "minimumSize", "size", (50, 0))
    prop(type_label, "maximumSize", "size", (50, MAX))
    widget(item(type_row), "QComboBox", "comboBox_Type%d" % n)
    for caption, edit, fader in (("启动电平", "StartLevel", "horizontalSlider_StartLevel"),
                                 ("截止电平", "ColseLevel", "horizontalSlider_ColseLevel")):
        row = layout(item(right), "QHBoxLayout", uname("hl"))
        w = label(row, "label_%s%d" % (edit, n), caption)
        prop(w, "minimumSize", "size", (60, 0))
        prop(w, "maximumSize", "size", (60, MAX))
        e = line_edit(row, "lineEdit_%s%d" % (edit, n), 50, 20)
        prop(e, "focusPolicy", "enum", "Qt::StrongFocus")
        slider(right, "%s%d" % (fader, n), True, 48)
    text(widget(item(right), "QPushButton", "pushButton_StraightIn%d" % n), "直通")


def deqlevel_form(path):
    restart_names()
    root, top = document("DEQLevelView", "QWidget", (869, 299))
    style(top, VERTICAL_SLIDERS + HORIZONTAL_SLIDERS)
    grid = layout(top, "QGridLayout", "gridLayout", spacing=0, margins=(0, 0, 0, 0))
    group = widget(item(grid, row=0, column=0), "QGroupBox", "groupBox_DEQ")
    text(group, "DEQ", "title")
    style(group, DEQ_GROUP)
    inner = layout(group, "QGridLayout", "gridLayout_2", margins=(3, 3, 3, 3))
    reset_box = layout(item(inner, row=0, column=2), "QVBoxLayout", "verticalLayout_Reset",
                       spacing=0)
    reset = widget(item(reset_box, alignment="Qt::AlignRight"), "QPushButton",
                   "pushButton_Restoration")
    prop(reset, "maximumSize", "size", (120, MAX))
    text(reset, "复位")
    for n in (1, 2, 3):
        deq_column(inner, n)
    hints = layout(item(inner, row=2, column=0, colspan=3), "QVBoxLayout", "verticalLayout_Hints",
                   spacing=2)
    label(hints, "label_Hint1", "(1)当g>0时，动态提升发生在启动电平之下，超过后会逐渐减少提升里。"
                                "可用于对低频段进行动态提升。")
    label(hints, "label_Hint2", "(2)当g<0时，动态衰减发生在启动电平之上，高于后会逐渐增加衰减里。"
                                "可用于对高频段进行动态衰减。")

    finish(root, path,
           custom=[("DLineEdit", "QLineEdit", "dlineedit.h", False)], with_resources=True)


# ---- input page

COMP_COLUMNS = [
    # column, edit row, edit, fader row, fader, maximum, name, unit, texts
    ("verticalLayout_4", "horizontalLayout_31", "lineEdit_InputA", "horizontalLayout_29",
     "verticalSlider_InputA", 56, "label_InputLeveA", "label_InputDBA", "阈值", "[dBu]"),
    ("verticalLayout_5", "horizontalLayout_32", "lineEdit_InputA_2", "horizontalLayout_30",
     "verticalSlider_InputA_2", 100, "label_InputLeveA_2", "label_InputDBA_2", "压缩比",
     "[输入:输出]"),
    ("verticalLayout_6", "horizontalLayout_33", "lineEdit_InputA_3", "horizontalLayout_34",
     "verticalSlider_InputA_3", 127, "label_InputLeveA_3", "label_InputDBA_3", "启动时间", "[ms]"),
    ("verticalLayout_7", "horizontalLayout_35", "lineEdit_InputA_4", "horizontalLayout_36",
     "verticalSlider_InputA_4", 127, "label_InputLeveA_4", "label_InputDBA_4", "释放时间", "[ms]"),
]


def comp_column(parent, column, second):
    col, erow, edit, frow, fader, maximum, name, unit, name_text, unit_text = column
    v = layout(item(parent), "QVBoxLayout", col, spacing=3, stretch="1,6,1,1")
    if second:
        er = layout(item(v), "QHBoxLayout", erow, spacing=6, stretch="0,1,0")
        hspacer(er, 0)
        line_edit(er, edit, max_width=50)
        hspacer(er, 0)
    else:
        er = layout(item(v), "QHBoxLayout", erow)
        hspacer(er, 17)
        line_edit(er, edit, max_width=50)
        hspacer(er, 18)
    fr = layout(item(v), "QHBoxLayout", frow, spacing=0)
    hspacer(fr, 40)
    f = slider(fr, fader, False, maximum)
    prop(f, "minimumSize", "size", (40, 0))
    prop(f, "maximumSize", "size", (40, MAX))
    hspacer(fr, 40)
    for lname, caption, width in ((name, name_text, 60), (unit, unit_text, 65)):
        w = label(v, lname, caption)
        fixed_size(w, width, 20)
        align(w, CENTRE)


def inputview_form(path):
    restart_names()
    root, top = document("InputView", "QWidget", (1008, 466))
    style(top, "QWidget{\n\tcolor: rgb(255,255,255);\n}")
    grid = layout(top, "QGridLayout", "gridLayout", spacing=0, margins=(0, 0, 0, 0))
    panel = widget(item(grid, row=0, column=0), "QWidget", "widget_Input")
    style(panel, INPUT_PANEL)
    h7 = layout(panel, "QHBoxLayout", "horizontalLayout_7", stretch="3,1")

    left = layout(item(h7), "QVBoxLayout", "verticalLayout_3", stretch="2,3")
    chart = widget(item(left), "Chartview", "chartView")
    prop(chart, "minimumSize", "size", (700, 180))
    prop(chart, "maximumSize", "size", (MAX, 180))
    v2 = layout(item(left), "QVBoxLayout", "verticalLayout_2", spacing=3, stretch="1,5")
    function = widget(item(v2), "QGroupBox", "groupBox_Function")
    prop(function, "minimumSize", "size", (0, 53))
    text(function, "通道/功能 选择", "title")
    h3 = layout(function, "QHBoxLayout", "horizontalLayout_3", margins=(2, 2, 2, 5))
    hspacer(h3, 1)
    h1 = layout(item(h3), "QHBoxLayout", "horizontalLayout")
    fixed_size(label(h1, "label", "通道选择："), 60, 30)
    for c in "ABCD":
        b = widget(item(h1), "QToolButton", "toolButton_Input_CH_" + c)
        fixed_size(b, 20, 20)
        style(b, CHANNEL_BUTTON)
        text(b, c)
    hspacer(h3, 0)
    h2 = layout(item(h3), "QHBoxLayout", "horizontalLayout_2", spacing=0)
    fixed_size(label(h2, "label_2", "功能选择："), 60, 30)
    for name, caption in (("toolButton_GEQ", "GEQ"), ("toolButton_DEQ", "DEQ")):
        b = widget(item(h2), "QToolButton", name)
        fixed_size(b, 60, 30)
        style(b, PANEL_BUTTON)
        text(b, caption)
    hspacer(h3, 1)
    # A PageStack, named a plain widget, so that uic builds the panels inside
    # it (see pagestack.h); the page stacks them.
    stack = widget(item(v2), "PageStack", "stackedWidget")
    widget(stack, "EQSliderView", "page_EQSliderView")
    widget(stack, "DEQLevelView", "page_DEQLevelView")

    right = layout(item(h7), "QVBoxLayout", "verticalLayout_8", stretch="2,3")
    comp = widget(item(right), "COMP_VIEW", "compView")
    prop(comp, "minimumSize", "size", (0, 180))
    prop(comp, "maximumSize", "size", (MAX, 180))
    v = layout(item(right), "QVBoxLayout", "verticalLayout", spacing=3, stretch="1,5")
    rms = widget(item(v), "QGroupBox", "groupBox_RMS")
    prop(rms, "minimumSize", "size", (0, 53))
    text(rms, "RMS 压缩器", "title")
    h4 = layout(rms, "QHBoxLayout", "horizontalLayout_4", margins=(2, 2, 2, 5))
    hspacer(h4, 216)
    reset = widget(item(h4), "QPushButton", "pushButton_RMS")
    style(reset, "background-color: rgb(194, 167, 106);")
    text(reset, "RMS复位")
    params = widget(item(v), "QGroupBox", "groupBox_RMSCompressor")
    style(params, "QLineEdit{\n\tcolor: rgb(0,0,0);\n}")
    text(params, "RMS 压缩器", "title")
    h5 = layout(params, "QHBoxLayout", "horizontalLayout_5", spacing=0, margins=(1, 2, 3, 1))
    for i, column in enumerate(COMP_COLUMNS):
        comp_column(h5, column, i == 1)

    finish(root, path, custom=[
        ("Chartview", "QWidget", "chartview.h", True),
        ("COMP_VIEW", "QWidget", "comp_view.h", True),
        ("DLineEdit", "QLineEdit", "dlineedit.h", False),
        ("PageStack", "QWidget", "pagestack.h", True),
        ("EQSliderView", "QWidget", "eqsliderview.h", True),
        ("DEQLevelView", "QWidget", "deqlevelview.h", True),
    ], with_resources=True)


FORMS = {"eqsliderview.ui": eqslider_form, "deqlevelview.ui": deqlevel_form,
         "inputview.ui": inputview_form}


def main():
    if len(sys.argv) > 1:
        FORMS[os.path.basename(sys.argv[1])](sys.argv[1])
        return
    for name, build in FORMS.items():
        build(os.path.join(OUT_DIR, name))


if __name__ == "__main__":
    main()
