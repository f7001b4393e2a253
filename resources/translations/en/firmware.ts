<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>UpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>文件选择</source>
        <translation>文件选择</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>打开数据</source>
        <translation>打开数据</translation>
    </message>
    <message>
        <source>Corvane Files(*.bin)</source>
        <translation>Corvane Files(*.bin)</translation>
    </message>
    <message>
        <source>请先选择更新文件!</source>
        <translation>请先选择更新文件!</translation>
    </message>
    <message>
        <source>更新已经完成</source>
        <translation>更新已经完成</translation>
    </message>
    <message>
        <source>请等待固件更新完成!</source>
        <translation>请等待固件更新完成!</translation>
    </message>
    <message>
        <source>无法读取更新文件!</source>
        <translation>无法读取更新文件!</translation>
    </message>
    <message>
        <source>更新文件是空的!</source>
        <translation>更新文件是空的!</translation>
    </message>
    <message>
        <source>更新文件太大(最大16 MiB)!</source>
        <translation>更新文件太大(最大16 MiB)!</translation>
    </message>
    <message>
        <source>无法打开串口: %1</source>
        <translation>无法打开串口: %1</translation>
    </message>
    <message>
        <source>更新失败(错误代码 %1)</source>
        <translation>更新失败(错误代码 %1)</translation>
    </message>
</context>
</TS>
