#!/usr/bin/env python3
"""Writes the work area's translation sources:
resources/translations/ch/workarea.ts (English texts, language 1) and
resources/translations/en/workarea.ts (Chinese texts, language 0).

Run from the repository root: python3 scripts/gen_workarea_ts.py
"""

import os
from xml.sax.saxutils import escape

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

CHANNELS = [("输入" + c, "Input" + c) for c in "ABCD"] + \
           [("输出%d" % n, "Output%d" % n) for n in range(1, 9)]

QLABEL = [
    ("Velmora", "Velmora"),
    ("导入", "Import"), ("保存", "Save"), ("存储", "Store"), ("调用", "Recall"),
    ("联调", "Link"), ("复制", "Copy"), ("恢复出厂", "Factory"), ("设置", "Setting"),
    ("用户", "User"), ("密码", "Password"), ("版本", "Version"),
    ("主页", "Home"), ("延时", "Delay"),
    ("_____输入联调_____", "_____Input Link_____"),
    ("___________输出联调__________", "___________Output Link__________"),
    ("___输入联调___", "___Input Link___"),
    ("_________输出联调________", "_________Output Link________"),
    ("_输入联调_", "_Input Link_"),
    ("保存数据", "Save Data"), ("打开数据", "Open Data"),
    ("数据保存完成!", "Data saved!"),
    ("数据保存中，出现未知错误!", "An unknown error occurred while saving the data!"),
    ("调用完成!", "Load completed!"),
    ("数据错误，请核对数据!", "Data error, please check the data!"),
    ("请先解锁！", "Please unlock!"),
    ("设备未连接", "Device not connected"),
    ("输入信号源选择", "Input Source"), ("模拟输入", "Analog Input"),
    ("信号发生器", "Signal Generator"), ("Velmora 系统控制", "Velmora System Control"),
    ("静音", "Mute"), ("增益", "Gain"), ("压缩器", "Compressor"), ("信号源", "Signal Source"),
    ("电平", "Level"), ("白噪声", "White Noise"), ("粉红噪声", "Pink Noise"), ("正弦", "Sine"),
] + CHANNELS

FUNCTIONVIEW = [
    ("Corvane Files(*.vq)", "Corvane Files(*.vq)"),
    ("导入", "Import"),
    ("_________________输入联调________________", "_________________Input Link________________"),
    ("_________________输出联调________________", "_________________Output Link________________"),
]

HOMEPAGEVIEW = [
    ("设备已连接", "Device connected"), ("设备未连接", "Device not connected"),
    ("输入信号源选择", "Input Source"), ("模拟输入", "Analog Input"),
    ("信号发生器", "Signal Generator"), ("USB/RS485 系统控制", "USB/RS485 System Control"),
    ("静音", "Mute"), ("增益", "Gain"), ("延时", "Delay"), ("防啸叫", "FBE"),
    ("压缩器", "Compressor"), ("限幅器", "Limiter"), ("信号源", "Signal Source"), ("电平", "Level"),
    ("白噪声", "White Noise"), ("粉红噪声", "Pink Noise"), ("正弦", "Sine"),
] + CHANNELS

CONTEXTS = [("FunctionView", FUNCTIONVIEW), ("HomePageView", HOMEPAGEVIEW), ("QLabel", QLABEL)]


def write(path, language, english):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s" sourcelanguage="zh_CN">' % language]
    for name, messages in CONTEXTS:
        lines += ["<context>", "    <name>%s</name>" % name]
        for source, translation in messages:
            lines += ["    <message>",
                      "        <source>%s</source>" % escape(source),
                      "        <translation>%s</translation>" % escape(translation if english else source),
                      "    </message>"]
        lines.append("</context>")
    lines.append("</TS>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


write(os.path.join(ROOT, "resources", "translations", "ch", "workarea.ts"), "en_GB", True)
write(os.path.join(ROOT, "resources", "translations", "en", "workarea.ts"), "zh_CN", False)
