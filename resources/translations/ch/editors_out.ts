<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>OutView</name>
    <message>
        <source>PEQ 参量滤波器</source>
        <translation>GEQ Filters</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>PEQ 复位</source>
        <translation>PEQ Reset</translation>
    </message>
    <message>
        <source>直通</source>
        <translation>DEQ pass</translation>
    </message>
    <message>
        <source>电平</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>高通滤波器</source>
        <translation>High Pass Filters</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>频率 [HZ]</source>
        <translation>Freq [HZ]</translation>
    </message>
    <message>
        <source>低通滤波器</source>
        <translation>Low Pass Filters</translation>
    </message>
    <message>
        <source>参量滤波器</source>
        <translation>PEQ</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>增益:</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>频率:</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>压缩器</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>压缩器复位</source>
        <translation>Comp Reset</translation>
    </message>
    <message>
        <source>压缩器参数</source>
        <translation>Comp Paramenter</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Thr</translation>
    </message>
    <message>
        <source>启动时间</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>释放时间</source>
        <translation>Release</translation>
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
        <translation>Input A Delay</translation>
    </message>
    <message>
        <source>输入B 延时</source>
        <translation>Input B Delay</translation>
    </message>
    <message>
        <source>输入C 延时</source>
        <translation>Input C Delay</translation>
    </message>
    <message>
        <source>输入D 延时</source>
        <translation>Input D Delay</translation>
    </message>
    <message>
        <source>输出1 延时</source>
        <translation>Out 1 Delay</translation>
    </message>
    <message>
        <source>输出2 延时</source>
        <translation>Out 2 Delay</translation>
    </message>
    <message>
        <source>输出3 延时</source>
        <translation>Out 3 Delay</translation>
    </message>
    <message>
        <source>输出4 延时</source>
        <translation>Out 4 Delay</translation>
    </message>
    <message>
        <source>输出5 延时</source>
        <translation>Out 5 Delay</translation>
    </message>
    <message>
        <source>输出6 延时</source>
        <translation>Out 6 Delay</translation>
    </message>
    <message>
        <source>输出7 延时</source>
        <translation>Out 7 Delay</translation>
    </message>
    <message>
        <source>输出8 延时</source>
        <translation>Out 8 Delay</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Enabel</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>高通滤波器</source>
        <translation>High Pass Filters</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>频率 [HZ]</source>
        <translation>Freq [HZ]</translation>
    </message>
    <message>
        <source>低通滤波器</source>
        <translation>Low Pass Filters</translation>
    </message>
    <message>
        <source>PEQ 参量滤波器</source>
        <translation>GEQ Filters</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>PEQ 复位</source>
        <translation>PEQ Reset</translation>
    </message>
    <message>
        <source>参量滤波器</source>
        <translation>PEQ</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>增益:</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>频率:</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>压缩器复位</source>
        <translation>Compressor Reset</translation>
    </message>
    <message>
        <source>压缩器参数</source>
        <translation>Comp Parameter</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Thr</translation>
    </message>
    <message>
        <source>启动时间</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>释放时间</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>输入A 延时</source>
        <translation>Input A Delay</translation>
    </message>
    <message>
        <source>输入B 延时</source>
        <translation>Input B Delay</translation>
    </message>
    <message>
        <source>输入C 延时</source>
        <translation>Input C Delay</translation>
    </message>
    <message>
        <source>输入D 延时</source>
        <translation>Input D Delay</translation>
    </message>
    <message>
        <source>输出1 延时</source>
        <translation>Out 1 Delay</translation>
    </message>
    <message>
        <source>输出2 延时</source>
        <translation>Out 2 Delay</translation>
    </message>
    <message>
        <source>输出3 延时</source>
        <translation>Out 3 Delay</translation>
    </message>
    <message>
        <source>输出4 延时</source>
        <translation>Out 4 Delay</translation>
    </message>
    <message>
        <source>输出5 延时</source>
        <translation>Out 5 Delay</translation>
    </message>
    <message>
        <source>输出6 延时</source>
        <translation>Out 6 Delay</translation>
    </message>
    <message>
        <source>输出7 延时</source>
        <translation>Out 7 Delay</translation>
    </message>
    <message>
        <source>输出8 延时</source>
        <translation>Out 8 Delay</translation>
    </message>
    <message>
        <source>防啸叫</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Enabel</translation>
    </message>
</context>
</TS>
