#!/usr/bin/env python3
"""Writes the translation sources of the output page and the delay page:
resources/translations/ch/editors_out.ts (English texts, language 1) and
resources/translations/en/editors_out.ts (Chinese texts, language 0).

A "QLabel" text is held once per catalogue; texts another area already
holds in that context are left out here (and reported).

Run from the repository root: python3 scripts/gen_editors_out_ts.py
"""

import glob
import os
import re
from xml.sax.saxutils import escape

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
NAME = "editors_out.ts"

OUTVIEW = [
    ("PEQ 参量滤波器", "GEQ Filters"), ("通道:", "Channel:"), ("PEQ 复位", "PEQ Reset"),
    ("直通", "DEQ pass"), ("电平", "Level"), ("高通滤波器", "High Pass Filters"), ("类型", "Type"),
    ("频率 [HZ]", "Freq [HZ]"), ("低通滤波器", "Low Pass Filters"), ("参量滤波器", "PEQ"),
    ("类型:", "Type"), ("增益:", "Gain:"), ("频率:", "Freq:"), ("Q:", "Q:"),
    ("压缩器", "Compressor"), ("压缩器复位", "Comp Reset"), ("压缩器参数", "Comp Paramenter"),
    ("阈值", "Thr"), ("启动时间", "Attack"), ("释放时间", "Release"),
]

DELAY_TITLES = [("输入%s 延时" % c, "Input %s Delay" % c) for c in "ABCD"] + \
               [("输出%d 延时" % n, "Out %d Delay" % n) for n in range(1, 9)]

DELAYEDVIEW = [("Form", "Form")] + DELAY_TITLES + [
    ("相位", "Polarity"), ("180", "180"), ("打开", "Enabel"),
]

QLABEL = [
    ("高通滤波器", "High Pass Filters"), ("类型", "Type"), ("频率 [HZ]", "Freq [HZ]"),
    ("低通滤波器", "Low Pass Filters"), ("PEQ 参量滤波器", "GEQ Filters"), ("通道:", "Channel:"),
    ("PEQ 复位", "PEQ Reset"), ("参量滤波器", "PEQ"), ("类型:", "Type"), ("增益:", "Gain:"),
    ("频率:", "Freq:"), ("Q:", "Q:"), ("压缩器", "Comp"), ("压缩器复位", "Compressor Reset"),
    ("压缩器参数", "Comp Parameter"), ("阈值", "Thr"), ("启动时间", "Attack"),
    ("释放时间", "Release"), ("电平", "Level"),
] + DELAY_TITLES + [("相位", "Polarity"), ("防啸叫", "Feedback"), ("打开", "Enabel")]


def held_elsewhere(catalogue):
    """QLabel sources of the catalogue's other files, with their translations."""
    held = {}
    for path in glob.glob(os.path.join(ROOT, "resources", "translations", catalogue, "*.ts")):
        if os.path.basename(path) == NAME:
            continue
        text = open(path, encoding="utf-8").read()
        for context in re.findall(r"<context>(.*?)</context>", text, re.S):
            if "<name>QLabel</name>" not in context:
                continue
            for source, translation in re.findall(
                    r"<source>(.*?)</source>\s*<translation>(.*?)</translation>", context, re.S):
                held[source] = translation
    return held


def write(catalogue, language, english):
    held = held_elsewhere(catalogue)
    qlabel = []
    for source, translation in QLABEL:
        if escape(source) in held:
            print("%s: QLabel %r already held as %r" % (catalogue, source, held[escape(source)]))
        else:
            qlabel.append((source, translation))
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s" sourcelanguage="zh_CN">' % language]
    for name, messages in (("OutView", OUTVIEW), ("DelayedView", DELAYEDVIEW), ("QLabel", qlabel)):
        lines += ["<context>", "    <name>%s</name>" % name]
        for source, translation in messages:
            lines += ["    <message>",
                      "        <source>%s</source>" % escape(source),
                      "        <translation>%s</translation>" % escape(translation if english else source),
                      "    </message>"]
        lines.append("</context>")
    lines.append("</TS>")
    with open(os.path.join(ROOT, "resources", "translations", catalogue, NAME), "w",
              encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


write("ch", "en_GB", True)
write("en", "zh_CN", False)
