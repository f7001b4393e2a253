<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>UpdateDialog</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>文件选择</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>打开数据</source>
        <translation>Open Data</translation>
    </message>
    <message>
        <source>Corvane Files(*.bin)</source>
        <translation>Corvane Files(*.bin)</translation>
    </message>
    <message>
        <source>请先选择更新文件!</source>
        <translation>Please select an update file first!</translation>
    </message>
    <message>
        <source>更新已经完成</source>
        <translation>Update completed</translation>
    </message>
    <message>
        <source>请等待固件更新完成!</source>
        <translation>Please wait until the firmware update has finished!</translation>
    </message>
    <message>
        <source>无法读取更新文件!</source>
        <translation>The update file cannot be read!</translation>
    </message>
    <message>
        <source>更新文件是空的!</source>
        <translation>The update file is empty!</translation>
    </message>
    <message>
        <source>更新文件太大(最大16 MiB)!</source>
        <translation>The update file is too large (at most 16 MiB)!</translation>
    </message>
    <message>
        <source>无法打开串口: %1</source>
        <translation>Cannot open serial port: %1</translation>
    </message>
    <message>
        <source>更新失败(错误代码 %1)</source>
        <translation>Update failed (error code %1)</translation>
    </message>
</context>
</TS>
