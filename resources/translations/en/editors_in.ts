<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>DEQLevelView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>DEQ</source>
        <translation>DEQ</translation>
    </message>
    <message>
        <source>DEQ1</source>
        <translation>DEQ1</translation>
    </message>
    <message>
        <source>DEQ2</source>
        <translation>DEQ2</translation>
    </message>
    <message>
        <source>DEQ3</source>
        <translation>DEQ3</translation>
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
        <source>类型:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>启动电平</source>
        <translation>启动电平</translation>
    </message>
    <message>
        <source>截止电平</source>
        <translation>截止电平</translation>
    </message>
    <message>
        <source>直通</source>
        <translation>直通</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>(1)当g&gt;0时，动态提升发生在启动电平之下，超过后会逐渐减少提升里。可用于对低频段进行动态提升。</source>
        <translation>(1)当g&gt;0时，动态提升发生在启动电平之下，超过后会逐渐减少提升里。可用于对低频段进行动态提升。</translation>
    </message>
    <message>
        <source>(2)当g&lt;0时，动态衰减发生在启动电平之上，高于后会逐渐增加衰减里。可用于对高频段进行动态衰减。</source>
        <translation>(2)当g&lt;0时，动态衰减发生在启动电平之上，高于后会逐渐增加衰减里。可用于对高频段进行动态衰减。</translation>
    </message>
</context>
<context>
    <name>EQSliderView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GEQ 图示均衡器</source>
        <translation>GEQ 图示均衡器</translation>
    </message>
    <message>
        <source>Q类型:</source>
        <translation>Q类型:</translation>
    </message>
    <message>
        <source>GEQ 复位</source>
        <translation>GEQ 复位</translation>
    </message>
    <message>
        <source>GEQ 直通</source>
        <translation>GEQ 直通</translation>
    </message>
    <message>
        <source>[dB]</source>
        <translation>[dB]</translation>
    </message>
</context>
<context>
    <name>InputView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>通道/功能 选择</source>
        <translation>通道/功能 选择</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>通道选择：</translation>
    </message>
    <message>
        <source>功能选择：</source>
        <translation>功能选择：</translation>
    </message>
    <message>
        <source>RMS 压缩器</source>
        <translation>RMS 压缩器</translation>
    </message>
    <message>
        <source>RMS复位</source>
        <translation>RMS复位</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>压缩比</source>
        <translation>压缩比</translation>
    </message>
    <message>
        <source>[输入:输出]</source>
        <translation>[输入:输出]</translation>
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
    <name>QLabel</name>
    <message>
        <source>GEQ 图示均衡器</source>
        <translation>GEQ 图示均衡器</translation>
    </message>
    <message>
        <source>Q类型:</source>
        <translation>Q类型:</translation>
    </message>
    <message>
        <source>GEQ 复位</source>
        <translation>GEQ 复位</translation>
    </message>
    <message>
        <source>GEQ 直通</source>
        <translation>GEQ 直通</translation>
    </message>
    <message>
        <source>启动电平</source>
        <translation>启动电平</translation>
    </message>
    <message>
        <source>截止电平</source>
        <translation>截止电平</translation>
    </message>
    <message>
        <source>直通</source>
        <translation>直通</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>(1)当g&gt;0时，动态提升发生在启动电平之下，超过后会逐渐减少提升里。可用于对低频段进行动态提升。</source>
        <translation>(1)当g&gt;0时，动态提升发生在启动电平之下，超过后会逐渐减少提升里。可用于对低频段进行动态提升。</translation>
    </message>
    <message>
        <source>(2)当g&lt;0时，动态衰减发生在启动电平之上，高于后会逐渐增加衰减里。可用于对高频段进行动态衰减。</source>
        <translation>(2)当g&lt;0时，动态衰减发生在启动电平之上，高于后会逐渐增加衰减里。可用于对高频段进行动态衰减。</translation>
    </message>
    <message>
        <source>通道/功能 选择</source>
        <translation>通道/功能 选择</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>通道选择：</translation>
    </message>
    <message>
        <source>功能选择：</source>
        <translation>功能选择：</translation>
    </message>
    <message>
        <source>压缩比</source>
        <translation>压缩比</translation>
    </message>
    <message>
        <source>[输入:输出]</source>
        <translation>[输入:输出]</translation>
    </message>
</context>
</TS>
