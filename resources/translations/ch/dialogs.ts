<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>LinkSettingView</name>
    <message>
        <source>输入 A=</source>
        <translation>Input A=</translation>
    </message>
    <message>
        <source>输入 B=</source>
        <translation>Input B=</translation>
    </message>
    <message>
        <source>输入 C=</source>
        <translation>Input C=</translation>
    </message>
    <message>
        <source>输入 D=</source>
        <translation>Input D=</translation>
    </message>
    <message>
        <source>输出 1=</source>
        <translation>Output 1=</translation>
    </message>
    <message>
        <source>输出 2=</source>
        <translation>Output 2=</translation>
    </message>
    <message>
        <source>输出 3=</source>
        <translation>Output 3=</translation>
    </message>
    <message>
        <source>输出 4=</source>
        <translation>Output 4=</translation>
    </message>
    <message>
        <source>输出 5=</source>
        <translation>Output 5=</translation>
    </message>
    <message>
        <source>输出 6=</source>
        <translation>Output 6=</translation>
    </message>
    <message>
        <source>输出 7=</source>
        <translation>Output 7=</translation>
    </message>
    <message>
        <source>输出 8=</source>
        <translation>Output 8=</translation>
    </message>
    <message>
        <source>重置输入编组</source>
        <translation>Reset Input Link</translation>
    </message>
    <message>
        <source>重置输出编组</source>
        <translation>Reset Output Link</translation>
    </message>
</context>
<context>
    <name>ModeSettingView</name>
    <message>
        <source>从设备调用一组数据</source>
        <translation>Recall Preset to current setting</translation>
    </message>
    <message>
        <source>预设模式：</source>
        <translation>Preset Mode:</translation>
    </message>
    <message>
        <source>当前模式：</source>
        <translation>Current Mode:</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>CopyParamView</name>
    <message>
        <source>输入/输出：</source>
        <translation>Input/Output:</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>源：</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>目标：</source>
        <translation>Target:</translation>
    </message>
    <message>
        <source>模块：</source>
        <translation>Module:</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>GEQ图示均衡</source>
        <translation>GEQ</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>RMS压缩器</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>DEQ图示均衡</source>
        <translation>DEQ</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>高低通</source>
        <translation>HPF/LPF</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>联调设置</source>
        <translation>Link Setting</translation>
    </message>
    <message>
        <source>输入 A=</source>
        <translation>Input A=</translation>
    </message>
    <message>
        <source>输入 B=</source>
        <translation>Input B=</translation>
    </message>
    <message>
        <source>输入 C=</source>
        <translation>Input C=</translation>
    </message>
    <message>
        <source>输入 D=</source>
        <translation>Input D=</translation>
    </message>
    <message>
        <source>输出 1=</source>
        <translation>Output 1=</translation>
    </message>
    <message>
        <source>输出 2=</source>
        <translation>Output 2=</translation>
    </message>
    <message>
        <source>输出 3=</source>
        <translation>Output 3=</translation>
    </message>
    <message>
        <source>输出 4=</source>
        <translation>Output 4=</translation>
    </message>
    <message>
        <source>输出 5=</source>
        <translation>Output 5=</translation>
    </message>
    <message>
        <source>输出 6=</source>
        <translation>Output 6=</translation>
    </message>
    <message>
        <source>输出 7=</source>
        <translation>Output 7=</translation>
    </message>
    <message>
        <source>输出 8=</source>
        <translation>Output 8=</translation>
    </message>
    <message>
        <source>重置输入编组</source>
        <translation>Reset Input Link</translation>
    </message>
    <message>
        <source>重置输出编组</source>
        <translation>Reset Output Link</translation>
    </message>
    <message>
        <source>预设模式：</source>
        <translation>Preset Mode:</translation>
    </message>
    <message>
        <source>当前模式：</source>
        <translation>Current Mode:</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>保存到模式</source>
        <translation>Save to mode </translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode </translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation> saved</translation>
    </message>
    <message>
        <source>调用模式</source>
        <translation>Recall mode </translation>
    </message>
    <message>
        <source>复制参数</source>
        <translation>Copy Parameters</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>输入/输出：</source>
        <translation>Input/Output:</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>源：</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>目标：</source>
        <translation>Target:</translation>
    </message>
    <message>
        <source>模块：</source>
        <translation>Module:</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>GEQ图示均衡</source>
        <translation>GEQ</translation>
    </message>
    <message>
        <source>PEQ参量均衡</source>
        <translation>PEQ</translation>
    </message>
    <message>
        <source>RMS压缩器</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>限幅器</source>
        <translation>Limiter</translation>
    </message>
    <message>
        <source>DEQ图示均衡</source>
        <translation>DEQ</translation>
    </message>
    <message>
        <source>高低通</source>
        <translation>HPF/LPF</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>复制到</source>
        <translation> copy to </translation>
    </message>
    <message>
        <source>该设备没有所选通道，未复制!</source>
        <translation>The device does not have the chosen channel; nothing was copied!</translation>
    </message>
</context>
</TS>
