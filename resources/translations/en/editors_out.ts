<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>OutView</name>
    <message>
        <source>PEQ 参量滤波器</source>
        <translation>PEQ 参量滤波器</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>通道:</translation>
    </message>
    <message>
        <source>PEQ 复位</source>
        <translation>PEQ 复位</translation>
    </message>
    <message>
        <source>直通</source>
        <translation>直通</translation>
    </message>
    <message>
        <source>电平</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>高通滤波器</source>
        <translation>高通滤波器</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>频率 [HZ]</source>
        <translation>频率 [HZ]</translation>
    </message>
    <message>
        <source>低通滤波器</source>
        <translation>低通滤波器</translation>
    </message>
    <message>
        <source>参量滤波器</source>
        <translation>参量滤波器</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>增益:</source>
        <translation>增益:</translation>
    </message>
    <message>
        <source>频率:</source>
        <translation>频率:</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>压缩器</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>压缩器复位</source>
        <translation>压缩器复位</translation>
    </message>
    <message>
        <source>压缩器参数</source>
        <translation>压缩器参数</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>启动时间</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>释放时间</source>
        <translation>释放时间</translation>
    </message>
</context>
<context>
    <name>DelayedView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>输入A 延时</source>
        <translation>输入A 延时</translation>
    </message>
    <message>
        <source>输入B 延时</source>
        <translation>输入B 延时</translation>
    </message>
    <message>
        <source>输入C 延时</source>
        <translation>输入C 延时</translation>
    </message>
    <message>
        <source>输入D 延时</source>
        <translation>输入D 延时</translation>
    </message>
    <message>
        <source>输出1 延时</source>
        <translation>输出1 延时</translation>
    </message>
    <message>
        <source>输出2 延时</source>
        <translation>输出2 延时</translation>
    </message>
    <message>
        <source>输出3 延时</source>
        <translation>输出3 延时</translation>
    </message>
    <message>
        <source>输出4 延时</source>
        <translation>输出4 延时</translation>
    </message>
    <message>
        <source>输出5 延时</source>
        <translation>输出5 延时</translation>
    </message>
    <message>
        <source>输出6 延时</source>
        <translation>输出6 延时</translation>
    </message>
    <message>
        <source>输出7 延时</source>
        <translation>输出7 延时</translation>
    </message>
    <message>
        <source>输出8 延时</source>
        <translation>输出8 延时</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>高通滤波器</source>
        <translation>高通滤波器</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>频率 [HZ]</source>
        <translation>频率 [HZ]</translation>
    </message>
    <message>
        <source>低通滤波器</source>
        <translation>低通滤波器</translation>
    </message>
    <message>
        <source>PEQ 参量滤波器</source>
        <translation>PEQ 参量滤波器</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>通道:</translation>
    </message>
    <message>
        <source>PEQ 复位</source>
        <translation>PEQ 复位</translation>
    </message>
    <message>
        <source>参量滤波器</source>
        <translation>参量滤波器</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>增益:</source>
        <translation>增益:</translation>
    </message>
    <message>
        <source>频率:</source>
        <translation>频率:</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>压缩器复位</source>
        <translation>压缩器复位</translation>
    </message>
    <message>
        <source>压缩器参数</source>
        <translation>压缩器参数</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>启动时间</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>释放时间</source>
        <translation>释放时间</translation>
    </message>
    <message>
        <source>输入A 延时</source>
        <translation>输入A 延时</translation>
    </message>
    <message>
        <source>输入B 延时</source>
        <translation>输入B 延时</translation>
    </message>
    <message>
        <source>输入C 延时</source>
        <translation>输入C 延时</translation>
    </message>
    <message>
        <source>输入D 延时</source>
        <translation>输入D 延时</translation>
    </message>
    <message>
        <source>输出1 延时</source>
        <translation>输出1 延时</translation>
    </message>
    <message>
        <source>输出2 延时</source>
        <translation>输出2 延时</translation>
    </message>
    <message>
        <source>输出3 延时</source>
        <translation>输出3 延时</translation>
    </message>
    <message>
        <source>输出4 延时</source>
        <translation>输出4 延时</translation>
    </message>
    <message>
        <source>输出5 延时</source>
        <translation>输出5 延时</translation>
    </message>
    <message>
        <source>输出6 延时</source>
        <translation>输出6 延时</translation>
    </message>
    <message>
        <source>输出7 延时</source>
        <translation>输出7 延时</translation>
    </message>
    <message>
        <source>输出8 延时</source>
        <translation>输出8 延时</translation>
    </message>
    <message>
        <source>防啸叫</source>
        <translation>防啸叫</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
</context>
</TS>
